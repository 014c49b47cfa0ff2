// The platform layer: path joins over the library's, local file URLs made by
// the toolkit, and renames and removals that never replace or follow.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/FileOperations.h"
#include "platform/FileUrls.h"
#include "platform/Paths.h"

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void joinPathPutsOneSeparator_data();
    void joinPathPutsOneSeparator();
    void libraryPathsAreUtf8BothWays();
    void localFileUrlsKeepEveryCharacterOfThePath_data();
    void localFileUrlsKeepEveryCharacterOfThePath();
    void renameNeverReplacesAnEntry();
    void removeFileTakesALinkNotItsTarget();
    void replacedOperationsAreInForceUntilRestored();
};

void PlatformTest::joinPathPutsOneSeparator_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("joined");
    QTest::newRow("plain") << "/tmp/stowbox" << ".dd" << "/tmp/stowbox/.dd";
    QTest::newRow("base ends with separator") << "/tmp/" << "a" << "/tmp/a";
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
    QCOMPARE(QByteArray::fromStdString(bytes), path.toUtf8());
    QCOMPARE(platform::fromLibraryPath(bytes), path);
}

void PlatformTest::localFileUrlsKeepEveryCharacterOfThePath_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "/tmp/a.txt";
    QTest::newRow("hash") << "/tmp/a#b.txt";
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

void PlatformTest::renameNeverReplacesAnEntry() {
    QTemporaryDir disk;
    const QString from = platform::joinPath(disk.path(), "from");
    const QString to = platform::joinPath(disk.path(), "to");
    for (const QString& path : {from, to}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(path.toUtf8());
    }
    QVERIFY(!platform::fileOperations().rename(from, to));
    QFile kept(to);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), to.toUtf8());

    const QString moved = platform::joinPath(disk.path(), "moved");
    QVERIFY(platform::fileOperations().rename(from, moved));
    QVERIFY(!QFileInfo::exists(from));
    QVERIFY(QFileInfo::exists(moved));
}

void PlatformTest::removeFileTakesALinkNotItsTarget() {
    QTemporaryDir disk;
    const QString target = platform::joinPath(disk.path(), "target");
    QVERIFY(QDir().mkdir(target));
    const QString link = platform::joinPath(disk.path(), "link");
    QVERIFY(QFile::link(target, link));
    QVERIFY(platform::isLink(link));
    QVERIFY(!platform::isLink(target));
    QVERIFY(platform::fileOperations().removeFile(link));
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo(target).isDir());
}

void PlatformTest::replacedOperationsAreInForceUntilRestored() {
    struct Refusing : platform::FileOperations {
        bool removeDirectory(const QString&) override { return false; }
    } refusing;
    QTemporaryDir disk;
    const QString empty = platform::joinPath(disk.path(), "empty");
    QVERIFY(QDir().mkdir(empty));
    platform::FileOperations* previous = platform::setFileOperations(&refusing);
    QVERIFY(!platform::fileOperations().removeDirectory(empty));
    platform::setFileOperations(previous);
    QVERIFY(platform::fileOperations().removeDirectory(empty));
    QVERIFY(!QFileInfo::exists(empty));
}

QTEST_GUILESS_MAIN(PlatformTest)
#include "Platform_test.moc"
