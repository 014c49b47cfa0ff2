// An item extraction through the core while a second thread exchanges, in a
// tight loop, a folder with a symbolic link to a folder outside: a subfolder
// of the destination the merge goes into, or the staged folder the merge
// takes from. Whatever the timing, nothing outside changes, the user's own
// files are all there, no link of the racer's ends up in the user's tree, and
// a run that reports success holds every file of the item. A run the racer
// disturbed either refused (and failed) or found the link standing where it
// looked and replaced it without following it, as any link of the user's.
//
// The same for the staging directory itself and for the destination, each
// exchanged with a link to an outside folder the moment (inotify) the
// extraction made its staging directory.
//
// A few rounds run by default; STOWBOX_RACE_RUNS gives more (200 for the
// full check).

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "browser/FilesModel.h"
#include "core/StowboxCore.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/Beneath.h"
#include "store/Veltra.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"

namespace {

int rounds() {
    const int asked = qEnvironmentVariableIntValue("STOWBOX_RACE_RUNS");
    return asked > 0 ? asked : 3;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every entry below dir, "/"-joined, with a file's bytes or a link's target.
QMap<QString, QByteArray> snapshot(const QString& dir) {
    QMap<QString, QByteArray> out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString key = QDir(dir).relativeFilePath(path);
        out.insert(key, info.isSymLink() ? "link " + info.symLinkTarget().toUtf8()
                                         : info.isDir() ? QByteArray("dir") : contents(path));
    }
    return out;
}

// Links anywhere below dir (QDirIterator does not descend into them).
QStringList linksBelow(const QString& dir) {
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).isSymLink()) out.append(QDir(dir).relativeFilePath(path));
    }
    return out;
}

// Exchanges `folder` with `link` until stopped; both names always exist. With
// `waitFor` set, first waits for a staging directory of the extraction to
// appear in it and for `folder` below that, and puts the link there itself.
class Racer {
public:
    Racer(QString folder, QString link, QString outside, QString stagingParent = QString())
        : _folder(std::move(folder)), _link(std::move(link)), _outside(std::move(outside)),
          _stagingParent(std::move(stagingParent)) {
        _thread = std::thread([this] { run(); });
    }
    ~Racer() { finish(); }
    void finish() {
        _stop = true;
        if (_thread.joinable()) _thread.join();
    }
    quint64 swaps() const { return _swaps.load(); }

private:
    void run() {
        QByteArray folder = _folder.toLocal8Bit(), link = _link.toLocal8Bit();
        if (!_stagingParent.isEmpty()) {
            // The staged folder: found under the one staging directory there is.
            for (;;) {
                if (_stop.load()) return;
                const QStringList staging =
                    QDir(_stagingParent).entryList({QStringLiteral("~TMP-*")}, QDir::Dirs | QDir::Hidden);
                if (!staging.isEmpty()) {
                    const QString base = _stagingParent + "/" + staging.first() + "/";
                    folder = (base + _folder).toLocal8Bit();
                    link = (base + _link).toLocal8Bit();
                    if (QFileInfo(QString::fromLocal8Bit(folder)).isDir() &&
                        ::symlink(_outside.toLocal8Bit().constData(), link.constData()) == 0)
                        break;
                }
                std::this_thread::yield();
            }
        }
        while (!_stop.load(std::memory_order_relaxed))
            if (::renameat2(AT_FDCWD, folder.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE) == 0)
                ++_swaps;
    }

    QString _folder, _link, _outside, _stagingParent;
    std::atomic<bool> _stop{false};
    std::atomic<quint64> _swaps{0};
    std::thread _thread;
};

}  // namespace

class StowboxCoreExtractRaceTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _dir;
    QString _container;
    QString _source;
    QStringList _files;  // below the source, "/"-joined, all under "tree/"

    static QStandardItem* topRow(StowboxCore& core, const QString& name) {
        QStandardItem* root = core.filesModel()->invisibleRootItem();
        for (int r = 0; r < root->rowCount(); ++r)
            if (root->child(r, 0)->text() == name) return root->child(r, 0);
        return nullptr;
    }

    // One item extraction of "tree" into dest; its result.
    static bool extractTree(StowboxCore& core, const QString& dest, bool& result) {
        bool finished = false;
        QObject context;
        QObject::connect(&core, &StowboxCore::extractFilesFinished, &context,
                         [&](const QMap<QString, bool>& map, const QString&, bool) {
                             result = map.value(QStringLiteral("tree"), false);
                             finished = true;
                         });
        QStandardItem* row = topRow(core, QStringLiteral("tree"));
        if (!row || !core.extractFiles(dest, {row})) return false;
        QDeadlineTimer deadline(60000);
        while (!finished && !deadline.hasExpired()) QTest::qWait(2);
        return finished;
    }

    struct Figures {
        int runs = 0, met = 0, refused = 0, replacedLink = 0, clean = 0;
        quint64 swaps = 0;
    };

    // The destination holds the user's tree with files of the container's
    // names and files of its own; the outside folder holds files of the same
    // names too, so a write or a move through a link would show there.
    void race(bool staged, Figures& figures) {
        StowboxCore core;
        {
            CoreSignals signals_(&core);
            core.loadStowbox(_container);
            QVERIFY(signals_.waitFinished() && signals_.finished.first().result);
        }
        const QStringList mine{"tree/sub/mine.txt", "tree/sub/deep/mine-deep.txt", "tree/own/keep.txt"};
        for (int run = 0; run < rounds(); ++run) {
            const QString base = _dir.filePath(QStringLiteral("%1-%2").arg(staged ? "staged" : "dest").arg(run));
            const QString dest = base + "/dest", outside = base + "/outside";
            for (const QString& file : mine) QVERIFY(fixtures::writeFile(dest + "/" + file, "mine " + file.toUtf8()));
            QVERIFY(fixtures::writeFile(dest + "/tree/sub/f0.txt", "the user's f0"));
            for (const char* name : {"f0.txt", "f1.txt", "deep/g0.txt", "mine.txt", "keep.txt"})
                QVERIFY(fixtures::writeFile(outside + "/" + name, "outside"));
            const QMap<QString, QByteArray> outsideBefore = snapshot(outside);

            bool result = false;
            quint64 swaps = 0;
            {
                std::unique_ptr<Racer> racer;
                if (staged) {
                    racer = std::make_unique<Racer>("tree/sub", "tree/sub-link", outside, dest);
                } else {
                    QVERIFY(QFile::link(outside, dest + "/tree/sub-link"));
                    racer = std::make_unique<Racer>(dest + "/tree/sub", dest + "/tree/sub-link", outside);
                }
                QVERIFY(extractTree(core, dest, result));
                racer->finish();
                swaps = racer->swaps();
            }
            figures.swaps += swaps;
            ++figures.runs;

            // Nothing outside changed, whatever the run did.
            QCOMPARE(snapshot(outside), outsideBefore);
            // The user's own files are there: at their place, or where the
            // racer's exchange left their folder.
            const auto somewhere = [&](const QString& file) {
                QString other = file;
                other.replace(QStringLiteral("tree/sub/"), QStringLiteral("tree/sub-link/"));
                return contents(dest + "/" + file) == "mine " + file.toUtf8() ||
                       contents(dest + "/" + other) == "mine " + file.toUtf8();
            };
            for (const QString& file : mine) QVERIFY2(somewhere(file), qPrintable(file));
            // No link came into the user's tree: the racer's own stays where
            // it put it, or went when it was replaced.
            const QStringList links = linksBelow(dest);
            QVERIFY2(links.isEmpty() || links == QStringList{"tree/sub"} || links == QStringList{"tree/sub-link"},
                     qPrintable(links.join(", ")));
            QCOMPARE(QDir(dest).entryList({QStringLiteral("~TMP-*")}, QDir::AllEntries | QDir::Hidden),
                     QStringList());

            if (!result) {
                ++figures.refused;
                ++figures.met;
                continue;
            }
            // A success holds every file of the item with the container's bytes.
            for (const QString& file : _files) {
                QString other = file;
                other.replace(QStringLiteral("tree/sub/"), QStringLiteral("tree/sub-link/"));
                QVERIFY2(contents(dest + "/" + file) == contents(_source + "/" + file) ||
                             contents(dest + "/" + other) == contents(_source + "/" + file),
                         qPrintable(file));
            }
            if (!staged && links.isEmpty()) {
                // The link stood at the name the merge looked at, and was
                // replaced like any link of the user's.
                ++figures.replacedLink;
                ++figures.met;
            } else {
                ++figures.clean;
            }
        }
    }

    // The staging directory itself, or the destination, is exchanged with a
    // link to an outside folder from the moment the staging directory shows,
    // when the extraction has opened both: the store's run and the placement
    // reach everything from those descriptors, so nothing outside changes.
    // A run that met the swap may fail, and may leave its staging directory
    // under the link's name; the user's files stay whole.
    void raceTheTop(bool staging, Figures& figures) {
        StowboxCore core;
        {
            CoreSignals signals_(&core);
            core.loadStowbox(_container);
            QVERIFY(signals_.waitFinished() && signals_.finished.first().result);
        }
        for (int run = 0; run < rounds(); ++run) {
            const QString base =
                _dir.filePath(QStringLiteral("%1-%2").arg(staging ? "staging" : "top").arg(run));
            const QString dest = base + "/dest", outside = base + "/outside";
            QVERIFY(fixtures::writeFile(dest + "/tree/own/keep.txt", "mine"));
            for (const QString& file : _files) QVERIFY(fixtures::writeFile(outside + "/" + file, "outside"));
            QVERIFY(fixtures::writeFile(outside + "/tree/own/keep.txt", "outside"));
            const QMap<QString, QByteArray> outsideBefore = snapshot(outside);

            bool result = false;
            std::atomic<bool> stop{false};
            std::atomic<quint64> swaps{0};
            // Told by the kernel the moment the staging directory is made,
            // so the swap comes before the store's run has begun.
            const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
            QVERIFY(watch >= 0);
            QVERIFY(::inotify_add_watch(watch, dest.toLocal8Bit().constData(), IN_CREATE) >= 0);
            std::thread racer([&] {
                QString folder;
                alignas(struct inotify_event) char events[4096];
                while (!stop.load() && folder.isEmpty()) {
                    struct pollfd ready {watch, POLLIN, 0};
                    if (::poll(&ready, 1, 10) <= 0) continue;
                    const ssize_t got = ::read(watch, events, sizeof events);
                    for (ssize_t at = 0; got > 0 && at < got && folder.isEmpty();) {
                        const auto* event = reinterpret_cast<const struct inotify_event*>(events + at);
                        const QString name = QString::fromLocal8Bit(event->len ? event->name : "");
                        if ((event->mask & IN_ISDIR) && name.startsWith(QStringLiteral("~TMP-")))
                            folder = staging ? dest + "/" + name : dest;
                        at += ssize_t(sizeof(struct inotify_event) + event->len);
                    }
                }
                ::close(watch);
                if (folder.isEmpty()) return;
                const QByteArray from = folder.toLocal8Bit(), link = (folder + "-link").toLocal8Bit();
                if (::symlink(outside.toLocal8Bit().constData(), link.constData()) != 0) return;
                while (!stop.load(std::memory_order_relaxed))
                    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE) == 0)
                        ++swaps;
            });
            const bool finished = extractTree(core, dest, result);
            stop = true;
            racer.join();
            QVERIFY(finished);
            figures.swaps += swaps.load();
            ++figures.runs;
            figures.met += swaps.load() != 0;

            QCOMPARE(snapshot(outside), outsideBefore);
            // The user's destination is whichever of the two names is no link.
            const QString mine = QFileInfo(dest).isSymLink() ? dest + "-link" : dest;
            QCOMPARE(contents(mine + "/tree/own/keep.txt"), QByteArray("mine"));
            if (!result) {
                ++figures.refused;
                continue;
            }
            ++figures.clean;
            for (const QString& file : _files)
                QVERIFY2(contents(mine + "/" + file) == contents(_source + "/" + file), qPrintable(file));
        }
    }

    void report(const char* what, const Figures& f) {
        std::printf("[ figures ] %s: %d runs, %llu exchanges, %d met a swap (%d refused, %d replaced the link "
                    "standing there), %d clean\n",
                    what, f.runs, (unsigned long long)f.swaps, f.met, f.refused, f.replacedLink, f.clean);
    }

private slots:
    void initTestCase() {
        QVERIFY(_dir.isValid());
        _source = _dir.filePath("source");
        for (int i = 0; i < 12; ++i) {
            _files << QStringLiteral("tree/sub/f%1.txt").arg(i) << QStringLiteral("tree/sub/deep/g%1.txt").arg(i)
                   << QStringLiteral("tree/other/h%1.txt").arg(i);
        }
        for (const QString& file : _files)
            QVERIFY(fixtures::writeFile(_source + "/" + file, "container " + file.toUtf8()));
        orvik::Framework framework;
        orvik::Log log(&framework, std::string());
        log.setTargets({});
        orvik::Veltra store(&framework, &log);
        store.setPath(_dir.path().toStdString(), "race");
        QVERIFY(store.add(_source.toStdString(), 0));
        QVERIFY(store.pack());
        _container = _dir.filePath("race.sbx");
    }

    void aSwappedDestinationFolderNeverLeadsOutside() {
        Figures figures;
        race(false, figures);
        report("destination folder", figures);
    }

    void aSwappedStagedFolderNeverBringsALinkIn() {
        Figures figures;
        race(true, figures);
        report("staged folder", figures);
    }

    void aSwappedStagingDirectoryNeverLeadsOutside() {
        Figures figures;
        raceTheTop(true, figures);
        report("staging directory", figures);
    }

    void aSwappedDestinationNeverLeadsOutside() {
        Figures figures;
        raceTheTop(false, figures);
        report("destination", figures);
    }

    // The same swap made at the one moment that matters, through the fault
    // hook: right after the staging directory is made, before the store's
    // run begins, it is exchanged once with a link to an outside folder.
    void aStagingDirectorySwappedAtOnceNeverLeadsOutside() {
        StowboxCore core;
        {
            CoreSignals signals_(&core);
            core.loadStowbox(_container);
            QVERIFY(signals_.waitFinished() && signals_.finished.first().result);
        }
        const QString base = _dir.filePath(QStringLiteral("at-once"));
        const QString dest = base + "/dest", outside = base + "/outside";
        QVERIFY(QDir().mkpath(dest));
        for (const QString& file : _files) QVERIFY(fixtures::writeFile(outside + "/" + file, "outside"));
        const QMap<QString, QByteArray> outsideBefore = snapshot(outside);
        bool swapped = false;
        orvik::platform::faults::afterNamed(orvik::platform::faults::Step::MKDIR, "~TMP-", [&] {
            const QStringList made = QDir(dest).entryList({QStringLiteral("~TMP-*")}, QDir::Dirs | QDir::Hidden);
            if (made.size() != 1) return;
            const QByteArray folder = (dest + "/" + made.first()).toLocal8Bit(), link = folder + "-link";
            swapped = ::symlink(outside.toLocal8Bit().constData(), link.constData()) == 0 &&
                      ::renameat2(AT_FDCWD, folder.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE) == 0;
        });
        bool result = true;
        const bool finished = extractTree(core, dest, result);
        orvik::platform::faults::clear();
        QVERIFY(finished);
        QVERIFY(swapped);
        QCOMPARE(snapshot(outside), outsideBefore);
        // The staging directory no longer shows at its name: nothing of it is
        // placed, and it stays (under the link's name) rather than be removed.
        QCOMPARE(result, false);
        QVERIFY(!QFileInfo::exists(dest + "/tree"));
    }
};

QTEST_MAIN(StowboxCoreExtractRaceTest)
#include "StowboxCoreExtractRace_test.moc"
