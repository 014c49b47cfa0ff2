// The core's item extraction of a chain of folders far deeper than a call
// stack a level would hold, into an empty destination and a second time
// merging into the same one. Rule: run with the default stack and the
// process's own open files limit; every folder and the leaf stand there.

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include "browser/FilesModel.h"
#include "core/StowboxCore.h"
#include "runtime/platform/Beneath.h"
#include "testsupport/CoreSignals.h"
#include "testsupport/DeepChain.h"
#include "testsupport/ModelRows.h"

namespace {

// Deep enough that a merge taking a stack frame and two descriptors a
// level runs out of either; small enough for a test run.
constexpr quint64 DEPTH = 30000;
constexpr int kSlow = 300000;

// How many folders named "dir" stand one inside the other below `dest`,
// and whether the deepest holds "leaf.txt" with `text`; walked one
// descriptor at a time, as no path reaches that deep.
quint64 chainBelow(const QString& dest, const QByteArray& text, bool& leaf) {
    leaf = false;
    int at = ::open(QFile::encodeName(dest).constData(), O_RDONLY | O_DIRECTORY);
    quint64 depth = 0;
    while (at >= 0) {
        const int next = ::openat(at, "dir", O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (next < 0) break;
        ::close(at);
        at = next;
        ++depth;
    }
    if (at < 0) return depth;
    const int file = ::openat(at, "leaf.txt", O_RDONLY | O_NOFOLLOW);
    if (file >= 0) {
        QByteArray got(text.size() + 1, '\0');
        leaf = ::read(file, got.data(), got.size()) == text.size() && got.left(text.size()) == text;
        ::close(file);
    }
    ::close(at);
    return depth;
}

}  // namespace

class StowboxCoreExtractDeepTest : public QObject {
    Q_OBJECT

private slots:
    void aDeepChainExtractsAndMergesWhole() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const fixtures::DeepChain chain = fixtures::makeDeepChain(dir.path(), DEPTH);
        QVERIFY(!chain.path.isEmpty());
        StowboxCore core;
        QVERIFY(openContainer(core, chain.path));
        const QString dest = dir.filePath(QStringLiteral("dest"));
        QVERIFY(QDir().mkpath(dest));
        // No path reaches the bottom of the chain: it goes the way the
        // staging directory goes.
        const auto removeDest = qScopeGuard([&] {
            const int root = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
            orvik::platform::Beneath::removeAll(root, "dest");
            ::close(root);
        });
        for (const char* round : {"into an empty destination", "merged into the first"}) {
            FilesModel* model = core.filesModel().data();
            QStandardItem* item = model->itemFromIndex(fixtures::rowByPath(model, QStringLiteral("dir")));
            QVERIFY(item);
            bool finished = false;
            bool placed = false;
            QMetaObject::Connection done = connect(&core, &StowboxCore::extractFilesFinished, this,
                                                   [&](const QMap<QString, bool>& got) {
                                                       placed = got.value(QStringLiteral("dir"), false);
                                                       finished = true;
                                                   });
            QVERIFY2(core.extractFiles(dest, {item}, false), round);
            QVERIFY2(QTest::qWaitFor([&] { return finished; }, kSlow), round);
            disconnect(done);
            QVERIFY2(placed, round);
            bool leaf = false;
            QCOMPARE(chainBelow(dest, chain.text, leaf), DEPTH);
            QVERIFY2(leaf, round);
        }
    }
};

QTEST_MAIN(StowboxCoreExtractDeepTest)
#include "StowboxCoreExtractDeep_test.moc"
