// The copy-out node lookups: what they give for files, directories and chunked
// files (and the chain of directories above a node), what they refuse, that a reset
// leaves nothing found, and that a lookup on another thread while the tree is
// renamed sees one whole name or the other.

#include <QDateTime>
#include <QFileInfo>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include "core/StowboxCore.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"

using fixtures::Kind;

// Opens containers built once from fixtures in a single shared core, then compares what nodeInfo,
// fileName and parents return with literal values. A test loads its container through open, turns
// paths into ids with idOf and queries the core by id. The container files outlive the tests that
// use them, while the core's loaded tree is replaced by each open and dropped by a reset. The last
// test adds a second thread that looks up one node while the main thread renames it.
class StowboxCoreNodeInfoTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _dir;
    fixtures::Container _plain;
    fixtures::Container _split;
    StowboxCore* _core = nullptr;

    void open(const fixtures::Container& box) {
        if (_core->state() != StowboxCore::Nothing) _core->reset();
        // The recorder exists before the load is queued, so it cannot miss the finished signal;
        // loadStowbox itself returns before the tree is there.
        CoreSignals recorder(_core);
        _core->loadStowbox(box.path);
        QVERIFY(recorder.waitFinished());
        QVERIFY(recorder.finished.first().result);
    }

    // Walks down from the root, id 0, one path part at a time: "docs/a.txt" finds "docs" under 0,
    // then "a.txt" under the id of "docs". The first missing part ends the walk with 0, which
    // callers can tell from a found item.
    quint64 idOf(const QString& path) const {
        quint64 parent = 0;
        for (const QString& part : path.split(QLatin1Char('/'))) {
            const orvik::Veltra::Node* node = _core->findChild(parent, part);
            if (!node) return 0;
            parent = node->id;
        }
        return parent;
    }

private slots:
    void initTestCase() {
        QVERIFY(_dir.isValid());
        _plain = fixtures::makeContainer(_dir.path(), Kind::Plain, QStringLiteral("plain"));
        _split = fixtures::makeContainer(_dir.path(), Kind::Split, QStringLiteral("split"));
        QVERIFY(!_plain.path.isEmpty() && !_split.path.isEmpty());
        _core = new StowboxCore();
    }
    // Deleting a null pointer does nothing, so this also holds when initTestCase stopped before
    // creating the core.
    void cleanupTestCase() { delete _core; }

    void copiesTheNode_data() {
        QTest::addColumn<bool>("split");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<quint64>("size");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("a file") << false << "docs/a.txt" << "a" << "txt" << quint64(2000) << "a.txt";
        QTest::newRow("two levels down") << false << "docs/inner/c.md" << "c" << "md" << quint64(300) << "c.md";
        // Size 0 with found set: an empty file must stay distinct from a missing node, whose size
        // is 0 too.
        QTest::newRow("an empty file") << false << "empty.txt" << "empty" << "txt" << quint64(0) << "empty.txt";
        // A directory has no extension: its file name is the name alone; its
        // size is what the store counts below it.
        QTest::newRow("a directory") << false << "docs" << "docs" << "" << quint64(7300) << "docs";
        // A chunked file is as large as the whole file, not as its first chunk.
        QTest::newRow("a chunked file") << true << "top.bin" << "top" << "bin" << quint64(180000) << "top.bin";
    }
    void copiesTheNode() {
        QFETCH(bool, split);
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(quint64, size);
        QFETCH(QString, fileName);
        const fixtures::Container& box = split ? _split : _plain;
        open(box);
        const quint64 id = idOf(path);
        QVERIFY(id != 0);
        const StowboxCore::NodeInfo info = _core->nodeInfo(id);
        QVERIFY(info.found);
        QCOMPARE(info.name, name);
        QCOMPARE(info.extension, extension);
        QCOMPARE(info.size, size);
        QCOMPARE(_core->fileName(id), fileName);
        if (!extension.isEmpty()) {
            // Stored in milliseconds; the file system may keep finer times.
            const qint64 source = QFileInfo(box.source + QLatin1Char('/') + path).lastModified().toMSecsSinceEpoch();
            // Both operands are signed, so a stored time 5 ms earlier gives -5 and passes as 5; a
            // gap of 2000 ms either way fails.
            QVERIFY2(qAbs(qint64(info.time) - source) < 2000, qPrintable(QString::number(info.time)));
        }
    }

    void findsNothingWithoutANode_data() {
        QTest::addColumn<quint64>("id");
        // The two rows take different exits: nodeInfo refuses id 0 before it locks the store,
        // while the unknown id is looked up and gives a null node.
        QTest::newRow("id 0 (the root)") << quint64(0);
        QTest::newRow("no such node") << quint64(987654321);
    }
    void findsNothingWithoutANode() {
        QFETCH(quint64, id);
        open(_plain);
        const StowboxCore::NodeInfo info = _core->nodeInfo(id);
        QVERIFY(!info.found);
        QVERIFY(info.name.isEmpty() && info.extension.isEmpty());
        QCOMPARE(info.size, quint64(0));
        QVERIFY(_core->fileName(id).isEmpty());
    }

    void parentsAreTheDirectoriesAboveNearestFirst_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("above");
        // The chain leaves out both the node itself and the root: from c.md it goes to inner, then
        // docs, and stops at parent 0.
        QTest::newRow("two levels down") << "docs/inner/c.md" << QStringList{"docs/inner", "docs"};
        QTest::newRow("a directory") << "docs/inner" << QStringList{"docs"};
        QTest::newRow("top level") << "docs" << QStringList();
        QTest::newRow("the root") << "" << QStringList();
    }
    void parentsAreTheDirectoriesAboveNearestFirst() {
        QFETCH(QString, path);
        QFETCH(QStringList, above);
        open(_plain);
        // The empty path stands for the root, whose id 0 is also idOf's answer for a failed
        // lookup, so the next check exempts it.
        const quint64 id = path.isEmpty() ? 0 : idOf(path);
        QVERIFY(path.isEmpty() || id != 0);
        QList<quint64> expected;
        for (const QString& directory : above) expected.append(idOf(directory));
        QCOMPARE(_core->parents(id), expected);
        QVERIFY(_core->parents(987654321).isEmpty());
        _core->reset();
        QVERIFY(_core->parents(id).isEmpty());
    }

    void aResetLeavesNothingFound() {
        open(_plain);
        const quint64 id = idOf(QStringLiteral("docs/a.txt"));
        // Shows that the id was good before the reset, so the miss afterwards comes from the
        // reset.
        QVERIFY(_core->nodeInfo(id).found);
        _core->reset();
        QVERIFY(!_core->nodeInfo(id).found);
        QVERIFY(_core->fileName(id).isEmpty());
    }

    // Each answer is copied under the store's lock: a rename between two
    // answers changes the whole name, never half of it.
    void aLookupOnAnotherThreadSeesWholeNamesWhileTheTreeChanges() {
        open(_plain);
        const quint64 id = idOf(QStringLiteral("docs/a.txt"));
        QVERIFY(id != 0);
        QStandardItem item(QStringLiteral("a.txt"));
        // The same role from which move() reads a row's node id; the item needs no model around
        // it.
        item.setData(id, Qt::UserRole + 2);
        std::atomic<bool> stop{false};
        std::atomic<int> torn{0};
        std::atomic<int> looked{0};
        // The reader only counts mismatches, because a failed Qt check here would return from the
        // lambda and not from the test.
        std::thread reader([&] {
            while (!stop) {
                const StowboxCore::NodeInfo info = _core->nodeInfo(id);
                if (!info.found || info.extension != QLatin1String("txt") ||
                    (info.name != QLatin1String("a") && info.name != QLatin1String("renamed-longer-name")))
                    ++torn;
                ++looked;
            }
        });
        // Even rounds set the long name and odd ones the short; the last round, 199, is odd, so
        // the node ends as "a".
        for (int i = 0; i < 200; ++i)
            _core->rename(&item, i % 2 == 0 ? QStringLiteral("renamed-longer-name.txt") : QStringLiteral("a.txt"));
        // Without a single finished lookup, a torn count of 0 would prove nothing.
        QTRY_VERIFY(looked > 0);
        stop = true;
        // Joined before torn is read, so the last lookup is counted too.
        reader.join();
        QCOMPARE(torn.load(), 0);
        QCOMPARE(_core->nodeInfo(id).name, QStringLiteral("a"));
    }
};

QTEST_GUILESS_MAIN(StowboxCoreNodeInfoTest)
#include "StowboxCoreNodeInfo_test.moc"
