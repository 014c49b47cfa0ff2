// An item extraction lets go of its destination when it ends, whatever the
// end (success, a failed write, a failed placement, a cancel): no descriptor
// of this process points in or below it, so a removable disk can be ejected.
// Run as root, the same cases run again in a process of their own mount
// namespace, each onto a small file system mounted for it, whose unmount
// fails ("target is busy") while anything below it is held.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "browser/FilesModel.h"
#include "core/StowboxCore.h"
#include "runtime/platform/Beneath.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"

using fixtures::Kind;
namespace faults = orvik::platform::faults;

namespace {

// Set in the copy of this program that runs in a mount namespace of its own.
constexpr const char* MOUNTED = "STOWBOX_EXTRACT_HOLD_MOUNTED";

// This process's descriptors that name `dir` or an entry below it (a
// deleted one too: "<dir>/~TMP-xxxxxx (deleted)").
QStringList heldUnder(const QString& dir) {
    QStringList held;
    const QByteArray canonical = QFileInfo(dir).canonicalFilePath().toLocal8Bit();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t size = ::readlink(descriptors.filePath(fd).toLocal8Bit().constData(), target, sizeof target);
        if (size <= 0) continue;
        const QByteArray named(target, int(size));
        if (named == canonical || named.startsWith(canonical + '/')) held.append(fd + " -> " + named);
    }
    return held;
}

enum class End { Success, FailedWrite, FailedPlacement, Cancel };

}  // namespace

class StowboxCoreExtractHoldTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _dir;
    fixtures::Container _plain;
    int _serial = 0;

    static QStandardItem* topRow(StowboxCore& core, const QString& name) {
        FilesModel* model = core.filesModel().data();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->item(r, 0)->text() == name) return model->item(r, 0);
        return nullptr;
    }

private slots:
    void initTestCase() {
        _plain = fixtures::makeContainer(_dir.filePath(QStringLiteral("plain")), Kind::Plain);
        QVERIFY(!_plain.path.isEmpty());
    }

    void nothingStaysOpenUnderTheDestination_data() {
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("placed");
        QTest::newRow("success") << int(End::Success) << true;
        QTest::newRow("a file cannot be written") << int(End::FailedWrite) << false;
        QTest::newRow("the folder cannot be placed") << int(End::FailedPlacement) << false;
        QTest::newRow("cancelled") << int(End::Cancel) << false;
    }
    void nothingStaysOpenUnderTheDestination() {
        QFETCH(int, end);
        QFETCH(bool, placed);
        const QString dest = _dir.filePath(QStringLiteral("dest-%1").arg(++_serial));
        QVERIFY(QDir().mkpath(dest));
        const bool mounted = qEnvironmentVariableIsSet(MOUNTED);
        if (mounted)
            QVERIFY2(::mount("tmpfs", dest.toLocal8Bit().constData(), "tmpfs", 0, "size=8m") == 0,
                     std::strerror(errno));

        StowboxCore core;
        QVERIFY(openContainer(core, _plain.path));
        QStandardItem* docs = topRow(core, QStringLiteral("docs"));
        QVERIFY(docs);
        if (End(end) == End::Cancel)
            connect(&core, &StowboxCore::progressChanged, &core,
                    [&core](short, const QString&, ushort step) {
                        if (step == 1) core.interrupt();
                    },
                    Qt::DirectConnection);
        if (End(end) == End::FailedWrite) faults::failNext(faults::Step::CREATE, EIO);
        if (End(end) == End::FailedPlacement) faults::failNamed(faults::Step::MOVE, "docs", EIO);
        QMap<QString, bool> result;
        bool finished = false;
        connect(&core, &StowboxCore::extractFilesFinished, this, [&](const QMap<QString, bool>& got) {
            result = got;
            finished = true;
        });
        QVERIFY(core.extractFiles(dest, {docs}, false));
        QTRY_VERIFY_WITH_TIMEOUT(finished, 30000);
        faults::clear();
        QCOMPARE(result.value(QStringLiteral("docs"), !placed), placed);
        QCOMPARE(QFileInfo::exists(dest + "/docs/a.txt"), placed);

        // The core and its store stay as they are, ready for the next task.
        const QStringList held = heldUnder(dest);
        QVERIFY2(held.isEmpty(), qPrintable(held.join(QStringLiteral(", "))));
        if (mounted) QVERIFY2(::umount2(dest.toLocal8Bit().constData(), 0) == 0, std::strerror(errno));
    }

    void onAMountedFileSystemTheDestinationCanBeUnmounted() {
        if (qEnvironmentVariableIsSet(MOUNTED)) QSKIP("this is the copy that mounts");
        if (::geteuid() != 0) QSKIP("a file system of its own needs root; the descriptors are counted above");
        QProcess copy;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(MOUNTED, QStringLiteral("1"));
        copy.setProcessEnvironment(environment);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("--propagation"),
                                               QStringLiteral("private"), QStringLiteral("--"),
                                               QCoreApplication::applicationFilePath(),
                                               QStringLiteral("nothingStaysOpenUnderTheDestination")});
        QVERIFY(copy.waitForFinished(120000));
        const QByteArray said = copy.readAll();
        if (copy.exitCode() != 0 && said.contains("unshare failed")) QSKIP("no mount namespace here");
        QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0, said.constData());
    }
};

QTEST_MAIN(StowboxCoreExtractHoldTest)
#include "StowboxCoreExtractHold_test.moc"
