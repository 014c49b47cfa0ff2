// The platform layer: path joins over the library's, local file URLs made by
// the toolkit, and removals that never follow a link.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/FileOperations.h"
#include "platform/FileUrls.h"
#include "platform/Paths.h"

// Exercises the path, URL and removal helpers: literal paths for pure conversions, a QTemporaryDir
// where real files and links are needed. Qt Test runs the slots by itself and feeds a slot once
// for each row built by the slot of the same name ending in _data. The last test replaces the
// operations that platform::fileOperations() hands out, then reinstates the former ones.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void joinPathPutsOneSeparator_data();
    void joinPathPutsOneSeparator();
    void libraryPathsAreUtf8BothWays();
    void localFileUrlsKeepEveryCharacterOfThePath_data();
    void localFileUrlsKeepEveryCharacterOfThePath();
    void removeFileTakesALinkNotItsTarget();
    void replacedOperationsAreInForceUntilRestored();
};

void PlatformTest::joinPathPutsOneSeparator_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("joined");
    QTest::newRow("plain") << "/tmp/stowbox" << ".dd" << "/tmp/stowbox/.dd";
    QTest::newRow("base ends with separator") << "/tmp/" << "a" << "/tmp/a";
    // A separator here would turn the relative name a into the absolute path /a.
    QTest::newRow("empty base") << "" << "a" << "a";
    QTest::newRow("root") << "/" << "a" << "/a";
    QTest::newRow("not ASCII") << "/tmp/Über" << "файл.txt" << "/tmp/Über/файл.txt";
}

void PlatformTest::joinPathPutsOneSeparator() {
    QFETCH(QString, base);
    QFETCH(QString, name);
    QFETCH(QString, joined);
    QCOMPARE(platform::joinPath(base, name), joined);
}

void PlatformTest::libraryPathsAreUtf8BothWays() {
    const QString path = QStringLiteral("/tmp/日本/ü.txt");
    const std::string bytes = platform::libraryPath(path);
    // The path's 13 characters become 18 bytes: the two kanji take three each and ü two.
    QCOMPARE(QByteArray::fromStdString(bytes), path.toUtf8());
    QCOMPARE(platform::fromLibraryPath(bytes), path);
}

void PlatformTest::localFileUrlsKeepEveryCharacterOfThePath_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "/tmp/a.txt";
    QTest::newRow("hash") << "/tmp/a#b.txt";
    // %25 is literal text in the name: parsed as a URL it would come back as 100% done.txt.
    QTest::newRow("percent") << "/tmp/100%25 done.txt";
    QTest::newRow("question mark") << "/tmp/why?.txt";
    QTest::newRow("not ASCII") << "/tmp/Über файл.txt";
}

void PlatformTest::localFileUrlsKeepEveryCharacterOfThePath() {
    QFETCH(QString, path);
    const QUrl url = platform::localFileUrl(path);
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), path);
    QVERIFY(url.toString().startsWith(platform::fileUrlPrefix()));
}

void PlatformTest::removeFileTakesALinkNotItsTarget() {
    QTemporaryDir disk;
    const QString target = platform::joinPath(disk.path(), "target");
    // The target is a directory, so the checks below tell removing the link from touching what it
    // leads to.
    QVERIFY(QDir().mkdir(target));
    const QString link = platform::joinPath(disk.path(), "link");
    QVERIFY(QFile::link(target, link));
    QVERIFY(platform::isLink(link));
    QVERIFY(!platform::isLink(target));
    QVERIFY(platform::fileOperations().removeFile(link));
    // isSymLink looks at the link itself; exists() follows it and would also be false for a link
    // left dangling.
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo(target).isDir());
}

void PlatformTest::replacedOperationsAreInForceUntilRestored() {
    struct Refusing : platform::FileOperations {
        bool removeFile(const QString&) override { return false; }
    } refusing;
    QTemporaryDir disk;
    const QString file = platform::joinPath(disk.path(), "file");
    QFile made(file);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();
    platform::FileOperations* previous = platform::setFileOperations(&refusing);
    QVERIFY(!platform::fileOperations().removeFile(file));
    platform::setFileOperations(previous);
    // Success on the same path shows both that the refusal left the file alone and that the
    // replacement is out of force.
    QVERIFY(platform::fileOperations().removeFile(file));
    QVERIFY(!QFileInfo::exists(file));
}

QTEST_GUILESS_MAIN(PlatformTest)
#include "Platform_test.moc"
