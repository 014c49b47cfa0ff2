// An item extraction that could not put all of its item in place says so:
// folders the store could not make or date for want of descriptors (the
// process's open files limited while the item runs), and a folder another
// process takes out of the item at the moment it is placed (a hook right
// after the move, where a race would put it). Rule: the item is reported
// false, and the reason is in the log.

#include <QDir>
#include <QFile>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "browser/FilesModel.h"
#include "core/StowboxCore.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/Beneath.h"
#include "store/Veltra.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"
#include "testsupport/ModelRows.h"

namespace faults = orvik::platform::faults;

namespace {

// Well above the 40 descriptors the roomiest case leaves, so a run that keeps one open for each
// level runs out on the way down.
constexpr int CHAIN = 200;  // folders of "chain", one inside the other
constexpr int FILES = 150;  // files of "tree/sub/inner"

// Counts the entries of /proc/self/fd. QDir::System keeps sockets and pipes in the list, whose
// links lead to no file; the descriptor that reads the directory may be counted too.
int openDescriptors() {
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    return descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

// The core's log lines, from whichever thread tells them.
class Lines {
public:
    // The callback captures this object, so it must stay where it was built and go before the core
    // does; the tests declare it after the core for that.
    explicit Lines(StowboxCore& core) : _core(core) {
        core.veltra()->log->subscribe([this](orvik::Log::flag_t, const std::string& text) {
            std::lock_guard<std::mutex> guard(_lock);
            _text += QString::fromStdString(text) + QLatin1Char('\n');
        });
    }
    ~Lines() { _core.veltra()->log->subscribe({}); }
    // Returns a copy taken under the lock, as a thread of the core may still be appending.
    QString text() {
        std::lock_guard<std::mutex> guard(_lock);
        return _text;
    }

private:
    StowboxCore& _core;
    std::mutex _lock;
    QString _text;
};

}  // namespace

// The cases share one packed container, but each opens it in a core of its own and extracts into a
// fresh numbered folder. The descriptor limit and the fault hooks hold for the whole process, so
// each case undoes them before its first check after the extraction: a failing QVERIFY returns at
// once and would leave them to the next case.
class StowboxCoreExtractIncompleteTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _dir;
    QString _container;
    int _serial = 0;

    // Extracts the top folder `name` into `dest`; its result.
    bool extractItem(StowboxCore& core, const QString& name, const QString& dest, bool& finished) {
        FilesModel* model = core.filesModel().data();
        QStandardItem* item = model->itemFromIndex(fixtures::rowByPath(model, name));
        // `finished` is not touched here, so the caller's check of it catches a missing row.
        if (!item) return false;
        // Starts true, as does the lookup for a name not in the map: an extraction that reports
        // nothing about the item cannot pass for the failure the cases expect.
        bool result = true;
        finished = false;
        QMetaObject::Connection done = connect(&core, &StowboxCore::extractFilesFinished, this,
                                               [&](const QMap<QString, bool>& got) {
                                                   result = got.value(name, true);
                                                   finished = true;
                                               });
        // When the extraction is refused nothing is waited for, and `finished` stays false.
        if (core.extractFiles(dest, {item}, false) && !QTest::qWaitFor([&] { return finished; }, 120000))
            qWarning("the item extraction did not finish");
        // The slot writes to locals of this call through references, while the core lives on.
        disconnect(done);
        return result;
    }

private slots:
    void initTestCase() {
        QVERIFY(_dir.isValid());
        const QString source = _dir.filePath(QStringLiteral("source"));
        QString chain = source + QStringLiteral("/chain");
        for (int i = 0; i < CHAIN; ++i) chain += QStringLiteral("/d");
        QVERIFY(QDir().mkpath(chain));
        for (int i = 0; i < FILES; ++i)
            QVERIFY(fixtures::writeFile(source + QStringLiteral("/tree/sub/inner/f%1.txt").arg(i), "inner"));
        QVERIFY(fixtures::writeFile(source + QStringLiteral("/tree/sub/s.txt"), "sub"));
        orvik::Framework framework;
        orvik::Log log(&framework, std::string());
        log.setTargets({});
        orvik::Veltra store(&framework, &log);
        store.setPath(_dir.path().toStdString(), "box");
        QVERIFY(store.add(source.toStdString(), 0));
        QVERIFY(store.pack());
        _container = _dir.filePath(QStringLiteral("box.sbx"));
    }

    void foldersThatCannotBeMadeOrDatedFailTheItem_data() {
        QTest::addColumn<int>("room");
        QTest::newRow("a few descriptors") << 12;
        QTest::newRow("more") << 24;
        QTest::newRow("more still") << 40;
    }
    void foldersThatCannotBeMadeOrDatedFailTheItem() {
        QFETCH(int, room);
        const QString dest = _dir.filePath(QStringLiteral("dest-%1").arg(++_serial));
        QVERIFY(QDir().mkpath(dest));
        StowboxCore core;
        QVERIFY(openContainer(core, _container));
        Lines lines(core);
        rlimit kept{};
        QVERIFY(::getrlimit(RLIMIT_NOFILE, &kept) == 0);
        rlimit low = kept;
        // The limit bounds descriptor numbers: with 0 to 29 open and a room of 12 it becomes 42,
        // leaving 30 to 41. Only the soft limit drops, so the process may raise it again without
        // privileges.
        low.rlim_cur = rlim_t(openDescriptors() + room);
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &low) == 0);
        bool finished = false;
        const bool placed = extractItem(core, QStringLiteral("chain"), dest, finished);
        ::setrlimit(RLIMIT_NOFILE, &kept);
        QVERIFY(finished);
        QVERIFY2(!placed, qPrintable(lines.text()));
        // The reason is compared with the system's own text for EMFILE, so another cause of
        // failure does not pass.
        QVERIFY2(lines.text().contains(QString::fromUtf8(std::strerror(EMFILE))), qPrintable(lines.text()));
    }

    void aFolderTakenOutOfTheItemAsItIsPlacedFailsTheItem_data() {
        QTest::addColumn<bool>("merged");
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QString>("taken");
        // `moved` is the entry whose move sets off the hook, `taken` the folder then renamed away.
        // Into an empty destination "tree" moves whole; where "tree" already stands, its child
        // "sub" is what moves.
        QTest::newRow("into a free name") << false << "tree" << "tree/sub";
        QTest::newRow("merged into a folder of its name") << true << "sub" << "tree/sub/inner";
    }
    void aFolderTakenOutOfTheItemAsItIsPlacedFailsTheItem() {
        QFETCH(bool, merged);
        QFETCH(QString, moved);
        QFETCH(QString, taken);
        const QString dest = _dir.filePath(QStringLiteral("dest-%1").arg(++_serial));
        // Shares the number of `dest` and does not exist yet, so the rename finds a free name.
        const QString away = _dir.filePath(QStringLiteral("away-%1").arg(_serial));
        QVERIFY(QDir().mkpath(merged ? dest + QStringLiteral("/tree") : dest));
        StowboxCore core;
        QVERIFY(openContainer(core, _container));
        Lines lines(core);
        // Another process takes the folder right after the item's tree moved in.
        const QByteArray from = QFile::encodeName(dest + QLatin1Char('/') + taken);
        const QByteArray to = QFile::encodeName(away);
        // The paths are captured by value; the result of the rename is not looked at here but
        // shows in whether `away` exists afterwards.
        faults::afterNamed(faults::Step::MOVE, moved.toStdString(),
                           [from, to] { std::rename(from.constData(), to.constData()); });
        bool finished = false;
        const bool placed = extractItem(core, QStringLiteral("tree"), dest, finished);
        faults::clear();
        QVERIFY(finished);
        // Without this, a failure from some other cause could be taken for the one provoked.
        QVERIFY2(QDir(away).exists(), "the hook did not run");
        QVERIFY2(!placed, qPrintable(lines.text()));
        QVERIFY2(lines.text().contains(QStringLiteral("changed while it was being placed")), qPrintable(lines.text()));
    }
};

QTEST_MAIN(StowboxCoreExtractIncompleteTest)
#include "StowboxCoreExtractIncomplete_test.moc"
