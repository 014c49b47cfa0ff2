// removeDir deletes a whole tree, hidden entries included, removes links
// without following them, and answers false when something stays.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include "core/UiHelpers.h"
#include "platform/Paths.h"
#include "runtime/platform/Beneath.h"

namespace {

// Files with a given name cannot be removed while it lives (the suite runs as
// root, which no permission bit stops).
class StuckFiles {
public:
    explicit StuckFiles(const std::string& name) {
        // The fault is keyed by the bare file name, not by a path, so a test has to use a name
        // that no other entry of its tree carries.
        orvik::platform::faults::failNamed(orvik::platform::faults::Step::REMOVE, name, EACCES);
    }
    // Cleared in the destructor because a failing QVERIFY returns early; the fault would otherwise
    // reach the next test function.
    ~StuckFiles() { orvik::platform::faults::clear(); }
};

}  // namespace

class RemoveDirTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void removesHiddenEntriesAndLinksButNothingOutside();
    void aTopDirectoryThatIsALinkLosesOnlyTheLink();
    void anEntryThatStaysKeepsItsDirectoriesAndAnswersFalse();
    void aMissingDirectoryAnswersFalse();

private:
    QString at(const QString& relative) const { return platform::joinPath(disk->path(), relative); }
    // A failing QVERIFY leaves only this helper: the test is marked failed, but its caller runs
    // on.
    void write(const QString& relative) {
        QFile file(at(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    // Replaced by init before each test function; dropping the old object deletes its directory
    // with whatever a test left there.
    std::unique_ptr<QTemporaryDir> disk;
};

void RemoveDirTest::init() {
    disk = std::make_unique<QTemporaryDir>();
    QVERIFY(disk->isValid());
    // tree/ is what gets removed, outside/ what a link in it points at.
    QDir root(disk->path());
    QVERIFY(root.mkpath("tree/sub/deep"));
    QVERIFY(root.mkpath("tree/.dd/.inner"));
    QVERIFY(root.mkpath("outside/nested"));
    write("tree/a.txt");
    write("tree/.hidden-file");
    write("tree/sub/deep/b.bin");
    write("tree/.dd/tmp.1");
    write("tree/.dd/.inner/c");
    write("outside/keep.txt");
    write("outside/nested/keep2.txt");
    // QFile::link takes the target first and the link's own path second.
    QVERIFY(QFile::link(at("outside"), at("tree/to-outside")));
    QVERIFY(QFile::link(at("outside/keep.txt"), at("tree/sub/to-file")));
    // The target does not exist, so exists() would answer false for this link although its entry
    // still keeps tree/ from being empty.
    QVERIFY(QFile::link(at("nothing-here"), at("tree/broken")));
}

void RemoveDirTest::removesHiddenEntriesAndLinksButNothingOutside() {
    QVERIFY(removeDir(QDir(at("tree"))));
    QVERIFY(!QFileInfo::exists(at("tree")));
    // exists() follows links, so a dangling link left under this name is caught only here.
    QVERIFY(!QFileInfo(at("tree")).isSymLink());
    QVERIFY(QFileInfo::exists(at("outside/keep.txt")));
    QVERIFY(QFileInfo::exists(at("outside/nested/keep2.txt")));
}

void RemoveDirTest::aTopDirectoryThatIsALinkLosesOnlyTheLink() {
    QVERIFY(QFile::link(at("outside"), at("top-link")));
    QVERIFY(removeDir(QDir(at("top-link"))));
    QVERIFY(!QFileInfo(at("top-link")).isSymLink());
    QVERIFY(QFileInfo::exists(at("outside/keep.txt")));
    QVERIFY(QFileInfo::exists(at("outside/nested/keep2.txt")));
}

void RemoveDirTest::anEntryThatStaysKeepsItsDirectoriesAndAnswersFalse() {
    write("tree/sub/deep/stuck.txt");
    {
        // The block ends the fault before the checks below, whose early returns then have nothing
        // to undo.
        StuckFiles failing("stuck.txt");
        QVERIFY(!removeDir(QDir(at("tree"))));
    }
    QVERIFY(QFileInfo::exists(at("tree/sub/deep/stuck.txt")));
    // Everything else went, hidden directories included.
    QVERIFY(!QFileInfo::exists(at("tree/sub/deep/b.bin")));
    QVERIFY(!QFileInfo::exists(at("tree/a.txt")));
    QVERIFY(!QFileInfo::exists(at("tree/.dd")));
    QVERIFY(!QFileInfo(at("tree/to-outside")).isSymLink());
    // Hidden and System make leftover dot-entries and broken links show up in the list; sub alone
    // remains, as it leads to the stuck file.
    QCOMPARE(QDir(at("tree")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"sub"});
    QVERIFY(QFileInfo::exists(at("outside/keep.txt")));
}

// The parent directory does open here; it is the missing entry below it that gives false.
void RemoveDirTest::aMissingDirectoryAnswersFalse() { QVERIFY(!removeDir(QDir(at("no-such-dir")))); }

QTEST_GUILESS_MAIN(RemoveDirTest)
#include "UiHelpersRemoveDir_test.moc"
