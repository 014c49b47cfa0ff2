// The core's direct calls: lookups, reads, search status, option setters and
// tree changes, with the edge cases that catch real faults.

#include <QFile>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include "core/StowboxCore.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"
#include "window/LogModel.h"

using fixtures::Kind;
using orvik::Veltra;

// The tests open small prepared containers, call the core on the test's own thread and compare
// return values, the state and the list of pending changes. Rows are built by hand, since the core
// needs no more from them than a text, an icon and a node id.
class StowboxCoreDirectTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _dir;
    fixtures::Container _plain;
    fixtures::Container _encrypted;

    // Uses a recorder of its own for the load. A recorder that the caller attached earlier sees
    // the same load, so its count of finished tasks includes it.
    void open(StowboxCore& core, const fixtures::Container& box) {
        CoreSignals signals_(&core);
        // The password has to be in place before the load, which needs it to open the container.
        if (!box.password.isEmpty()) core.setPassword(box.password, 256);
        core.loadStowbox(box.path);
        QVERIFY(signals_.waitFinished());
        QVERIFY(signals_.finished.first().result);
    }

    // Builds a row like those of the browser: the name as its text and the node id under the role
    // from which the core reads it. The child must exist, as its id is taken without a test. The
    // caller owns the row, because no model does.
    static QStandardItem* row(StowboxCore& core, quint64 parent, const char* name) {
        auto* item = new QStandardItem(QString::fromUtf8(name));
        item->setData(quint64(core.findChild(parent, name)->id), Qt::UserRole + 2);
        return item;
    }

    static bool logged(StowboxCore& core, const QString& text) {
        // Log records can reach the model through the event loop, so pending events are processed
        // before the search.
        QCoreApplication::processEvents();
        for (const LogModel::Record& record : core.logModel()->records())
            if (record.text.contains(text)) return true;
        return false;
    }

private slots:
    void initTestCase() {
        _plain = fixtures::makeContainer(_dir.path() + "/plain", Kind::Plain);
        _encrypted = fixtures::makeContainer(_dir.path() + "/enc", Kind::Encrypted);
        QVERIFY(!_plain.path.isEmpty() && !_encrypted.path.isEmpty());
    }

    void lookupsAndQueries() {
        StowboxCore core;
        // With no container open the query without a path answers false, while the one with a path
        // inspects the file and needs nothing open.
        QVERIFY(!core.isEncrypted());  // nothing open
        QVERIFY(core.isEncrypted(_encrypted.path));
        QVERIFY(!core.isEncrypted(_plain.path));
        open(core, _plain);
        const quint64 docs = core.findChild(0, "docs")->id;
        const quint64 a = core.findChild(docs, "a.txt")->id;
        QVERIFY(!core.findChild(docs, "A.txt"));  // exact, case-sensitive
        QCOMPARE(core.fileName(a), QStringLiteral("a.txt"));
        // Id 0 stands for the top level, which has no node of its own and therefore no name.
        QCOMPARE(core.fileName(0), QString());
        QVERIFY(core.isAncestor(docs, a));
        QVERIFY(core.isAncestor(a, a));  // the node itself counts
        QVERIFY(!core.isAncestor(a, docs));
        // The top level does not count as an ancestor, though every path ends there.
        QVERIFY(!core.isAncestor(0, a));
        QVERIFY(core.hasModificationTimes());
        QVERIFY(!core.isReadOnly());
        QVERIFY(!core.isSplitStowbox());
        QVERIFY(core.missingParts(0).isEmpty());
    }

    void readsTellEmptyFromMissing() {
        StowboxCore core;
        open(core, _plain);
        // The buffer starts with old content, so the test also shows that reading an empty file
        // clears it.
        QByteArray data("stale");
        const quint64 empty = core.findChild(0, "empty.txt")->id;
        QVERIFY(core.readFile(data, empty));
        QVERIFY(data.isEmpty());
        // Neither the top level nor an unknown id is a file. The false result is what tells these
        // apart from a file without content.
        QVERIFY(!core.readFile(data, 0));
        QVERIFY(!core.readFile(data, 999999));
        const quint64 b = core.findChild(core.findChild(0, "docs")->id, "b.txt")->id;
        QFile source(_plain.source + "/docs/b.txt");
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        QVERIFY(core.readFile(data, b));
        QCOMPARE(data, bytes);
        QVERIFY(core.readRange(data, b, 100, 50));
        QCOMPARE(data, bytes.mid(100, 50));
        // An offset equal to the file size is still valid and gives success with no data.
        QVERIFY(core.readRange(data, b, quint64(bytes.size()), 10));  // at the end: nothing
        QVERIFY(data.isEmpty());
        QVERIFY(!core.readRange(data, 0, 0, 10));
    }

    // A reset replaces the store while another thread reads from it.
    void rangeReadsOnAnotherThreadSurviveResets() {
        StowboxCore core;
        open(core, _plain);
        // The id is taken once and used through all resets. While the store is empty it names no
        // node, which the reader must survive as well.
        const quint64 top = core.findChild(0, "top.bin")->id;
        std::atomic<bool> stop{false};
        std::atomic<int> reads{0};
        std::thread reader([&] {
            QByteArray data;
            while (!stop) {
                // The result is ignored on purpose: between a reset and the end of the next load a
                // read may well fail.
                core.readRange(data, top, 0, 4096);
                ++reads;
            }
        });
        // Each round replaces the store and fills it again while the reader keeps going, so reads
        // meet the old store, the empty one and the new one.
        for (int i = 0; i < 5; ++i) {
            core.reset();
            CoreSignals signals_(&core);
            core.loadStowbox(_plain.path);
            QVERIFY(signals_.waitFinished());
        }
        // Must come before the join, since the reader's loop ends only on this flag.
        stop = true;
        reader.join();
        QVERIFY(reads > 0);
    }

    // Qt Test runs renameRules once for each of these rows; the second column is the result
    // expected of the core.
    void renameRules_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("result");
        QTest::newRow("same name, store untouched") << "a.txt" << false;
        // The core compares names exactly, so "A.txt" is not taken for the unchanged "a.txt" and
        // is passed on.
        QTest::newRow("letter case only goes to the store") << "A.txt" << true;
        QTest::newRow("colon refused") << "a:b" << false;
        QTest::newRow("dot-dot refused") << ".." << false;
        QTest::newRow("new name") << "z.txt" << true;
    }
    void renameRules() {
        QFETCH(QString, name);
        QFETCH(bool, result);
        StowboxCore core;
        open(core, _plain);
        QScopedPointer<QStandardItem> item(row(core, core.findChild(0, "docs")->id, "a.txt"));
        QCOMPARE(core.rename(item.data(), name), result);
        // A refused name leaves no trace: the state stays Unchanged and no pending change is
        // recorded.
        QCOMPARE(core.state(), result ? StowboxCore::Modified : StowboxCore::Unchanged);
        QCOMPARE(core.updateNodes().size(), result ? 1 : 0);
        if (result) {
            QCOMPARE(item->text(), name);
            // The recorded path is that of the directory holding the node; the name is kept apart
            // from it.
            QCOMPARE(core.updateNodes().first().sourcePath, QStringLiteral("/docs"));
        }
    }

    void createFoldChecksExactNamesAndRecordsTheStorePath() {
        StowboxCore core;
        open(core, _plain);
        QScopedPointer<QStandardItem> docs(row(core, 0, "docs"));
        QVERIFY(!core.createFold("inner", docs.data()));
        QVERIFY(logged(core, "The current directory \"inner\" already exists"));
        // Another letter case passes the core's test; the store decides.
        core.createFold("INNER", docs.data());
        QVERIFY(!logged(core, "The current directory \"INNER\""));
        QVERIFY(core.createFold("fresh", docs.data()));
        const UpdateNode change = core.updateNodes().last();
        QCOMPARE(change.type, UpdateNode::FoldCreated);
        QCOMPARE(change.targetPath, QStringLiteral("/docs"));
        QCOMPARE(change.targetName, QStringLiteral("fresh"));
        QCOMPARE(core.state(), StowboxCore::Modified);
    }

    void createLinkNeedsAnOpenedContainerAndRecordsTheStorePath() {
        StowboxCore core;
        const QString source = _dir.path() + "/link-source";
        QVERIFY(fixtures::writeFile(source + "/x.txt", "x"));
        CoreSignals signals_(&core);
        QVERIFY(core.addFiles({source}));
        QVERIFY(signals_.waitFinished());
        QCOMPARE(core.state(), StowboxCore::NewList);
        QScopedPointer<QStandardItem> x(row(core, core.findChild(0, "link-source")->id, "x.txt"));
        // The list is new and not yet a container, so the core refuses the link and returns 0,
        // which is no valid node id.
        QCOMPARE(core.createLink("l", x.data()), quint64(0));

        StowboxCore opened;
        open(opened, _plain);
        // The target as a search row: no parent path of its own.
        QScopedPointer<QStandardItem> a(row(opened, opened.findChild(0, "docs")->id, "a.txt"));
        // A single plain colour makes the icon easy to recognise when it comes back out of the
        // pending change.
        QPixmap plain(32, 32);
        plain.fill(Qt::red);
        a->setIcon(QIcon(plain));
        const quint64 id = opened.createLink("to-a", a.data());
        QVERIFY(id != 0);
        const UpdateNode change = opened.updateNodes().last();
        QCOMPARE(change.type, UpdateNode::LinkCreated);
        QCOMPARE(change.sourcePath, QStringLiteral("/docs"));
        QCOMPARE(change.sourceName, QStringLiteral("a.txt"));
        // No parent row was given, so the link is made at the top level.
        QCOMPARE(change.targetPath, QStringLiteral("/"));
        QCOMPARE(opened.state(), StowboxCore::Modified);
        // Given no icon (the browser gives the one with the link arrow), the
        // pending change shows the target's.
        const QImage recorded = change.icon.value<QIcon>().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        // Both images are brought to the same pixel format first, as QImage also compares formats.
        QCOMPARE(recorded, plain.toImage().convertToFormat(QImage::Format_ARGB32));
    }

    void searchStatus() {
        StowboxCore core;
        CoreSignals signals_(&core);
        core.search(QString());
        // Searching for nothing while the search is off changes nothing and sends no signal.
        QVERIFY(signals_.searches.isEmpty());
        core.clearSearch();
        core.clearSearch();
        // Clearing announces itself both times, even though the second call finds the search
        // already off.
        QCOMPARE(signals_.searches.size(), 2);
        core.setSearchStatus(StowboxCore::SearchStatus::LineOpen);
        core.setSearchStatus(StowboxCore::SearchStatus::LineOpen);
        // Setting the same status twice sends one signal: two from the clears and one from here
        // make three.
        QCOMPARE(signals_.searches.size(), 3);
        core.search("a");
        // Skips the three earlier entries. One search passes through two states, in this order.
        QCOMPARE(signals_.searches.mid(3), (QList<StowboxCore::SearchStatus>{StowboxCore::SearchStatus::Searching,
                                                                             StowboxCore::SearchStatus::Shown}));
        QCOMPARE(core.searchString(), QStringLiteral("a"));
    }

    void frameSizeSetsPartsAndThreads() {
        StowboxCore core;
        const QString source = _dir.path() + "/thousand";
        QVERIFY(fixtures::writeFile(source + "/k.bin", QByteArray(1000, 'k')));
        CoreSignals signals_(&core);
        QVERIFY(core.addFiles({source}));
        QVERIFY(signals_.waitFinished());
        core.setFrameSize(0, "Mb");
        // With no part size asked for, the part is fitted to the list: 1000 bytes of input give
        // 1200, and one thread is enough for them.
        QCOMPARE(core.veltra()->partSize, uint64_t(1200));
        QCOMPARE(core.veltra()->threads, uint16_t(1));
        // A part size asked for needs two writers, whatever the core count.
        core.setFrameSize(5, "Mb");
        QVERIFY(core.veltra()->partSize != Veltra::DEFAULT_PART_SIZE);
        // 5 decimal megabytes are 5,000,000 bytes, the least that a part may hold here.
        QVERIFY(core.veltra()->partSize >= 5000000);
        QVERIFY(core.veltra()->threads >= 2);
    }

    void isEncryptedAsksTheContainerAfterAFailedExtraction() {
        StowboxCore core;
        CoreSignals signals_(&core);
        open(core, _encrypted);
        // The blocker is a plain file, so no directory can be created beneath it and the
        // extraction has to fail.
        QVERIFY(fixtures::writeFile(_dir.path() + "/enc-blocker", "x"));
        core.extractStowbox(_dir.path() + "/enc-blocker/out", 0);
        // This recorder was attached before the load, so the extraction is the second end it sees.
        QVERIFY(signals_.waitFinished(2));
        QCOMPARE(signals_.finished.last().result, false);
        // The extraction has replaced the core's path with its destination. The answer is right
        // only if the query goes by the container file, which is kept separately.
        QVERIFY(core.isEncrypted());
    }
};

QTEST_MAIN(StowboxCoreDirectTest)
#include "StowboxCoreDirect_test.moc"
