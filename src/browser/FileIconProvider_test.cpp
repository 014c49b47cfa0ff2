// Icon choice by suffix: the resource type icons, the extension lists, the
// platform's placeholder icons with their cache, link overlays and the tinted
// home icon. Icons are compared by their pixels.
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "browser/FileIconProvider.h"

namespace {

// Renders at one fixed size and one pixel format, because QImage equality also looks at size and
// format: two icons with the same picture could otherwise compare as different.
QImage pixels(const QIcon& icon) { return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32); }

QImage resourceIcon(const QString& name) {
    return pixels(QIcon(QStringLiteral(":/icons/images/Files_types/%1.png").arg(name)));
}

// A QSet has no fixed iteration order, so both sides of a comparison are sorted into lists first.
QStringList sorted(const QSet<QString>& set) {
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

// Skipping empty parts makes an empty string an empty list, which is what an empty set gives
// above. A word written twice would stay twice here but not in a set, so each table row must list
// a word once.
QStringList sorted(const QString& words) {
    QStringList list = words.split(' ', Qt::SkipEmptyParts);
    list.sort();
    return list;
}

}  // namespace

// Qt Test runs init and cleanup around every test function and every data row, so each row gets an
// empty working directory and a provider whose cache holds only the resource icons. No placeholder
// or cached platform answer carries over from one row to the next.
class FileIconProviderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void providerIsTheGlobalOne();
    void extensionListsAreNormalised_data();
    void extensionListsAreNormalised();
    void suffixGivesTypeIcon_data();
    void suffixGivesTypeIcon();
    void unknownSuffixAsksThePlatformOnceThroughAPlaceholder();
    void linkShowsTargetIconWithArrow();
    void iconWithoutSizesGetsTheArrowAt64();
    void homeIconIsWrittenOncePerSizeAndColour();

private:
    QTemporaryDir* _dir = nullptr;
    FileIconProvider* _provider = nullptr;
};

void FileIconProviderTest::init() {
    _dir = new QTemporaryDir;
    FileIconProvider::setWorkDir(QDir(_dir->path()));
    _provider = new FileIconProvider;
}

// The provider may already be null here, which delete accepts. The static working directory keeps
// naming the removed folder until the next init replaces it.
void FileIconProviderTest::cleanup() {
    delete _provider;
    delete _dir;
}

void FileIconProviderTest::providerIsTheGlobalOne() {
    QCOMPARE(fileIconProvider, _provider);
    delete _provider;
    // Keeps cleanup from deleting the same provider a second time.
    _provider = nullptr;
    QCOMPARE(fileIconProvider, nullptr);
}

void FileIconProviderTest::extensionListsAreNormalised_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("extensions");
    QTest::newRow("bin") << int(FileIconProvider::Bin)
        << "lib dll a bin so o hex ani cpl cur dat db deskthemepack diagcab diagpkg dmp drv icl ics key mod "
           "mpa msc msstyles msu nomedia ocx prf ps1 reg rom rtp scr shs spl sys theme themepack";
    QTest::newRow("doc") << int(FileIconProvider::Doc) << "docx doc docm dotx dot dotm ods odt one oxps pages pkg";
    QTest::newRow("ppt") << int(FileIconProvider::Ppt) << "pptx ppt pptm ppsx pps ppsm potx pot potm ppam ppa sldm";
    QTest::newRow("video") << int(FileIconProvider::Video)
        << "3g2 3gp 3gp2 3gpp 3gpp2 asf asx avi bin dat drv f4v flv gtp h264 m4v mkv mod moov mov mp4 mpeg mpg "
           "mts rm rmvb spl srt stl swf ts vcd vid vob webm wm wmv yuv";
    QTest::newRow("audio") << int(FileIconProvider::Audio)
        << "aac ac3 aif aiff amr aob ape asf aud awb bin bwg cdr flac gpx ics iff m m3u m3u8 m4a m4b m4p m4r mid "
           "midi mod mp3 mpa mpp msc msv mts nkc ogg ps ra ram sdf sib sln spl srt temp vb wav wave wm wma wpd "
           "xsb xwb";
    QTest::newRow("excel") << int(FileIconProvider::Excel) << "xlsx xls xlsm xltx xlt xltm xlsb xlam xla xar xlr";
    QTest::newRow("image") << int(FileIconProvider::Image)
        << "icns bmp ecw gif ico ilbm jpeg jpg mrsid pcx png psd tga tiff jfif webp xbm xps rla rpf pnm asf cdw "
           "cr2 cs cur dmp drv max mng msv ogg pct pict pps prf spl tex ttf";
    QTest::newRow("arch") << int(FileIconProvider::Arch)
        << "7z ace arj bin cab cbr deb gz gzip jar one pak pkg ppt rar rpm sh sib sis sisx sit sitx spl tar "
           "tar-gz tgz xar zip zipx";
    QTest::newRow("text") << int(FileIconProvider::Text)
        << "asp cdd cpp doc epub fb2 gpx ibooks kml mobi pl pot ps pub rtf sdf sgml snb wpd wps xps apt err log "
           "pwi sub ttf tex text cmake";
    // An empty expectation: main.cpp below therefore gets its icon from the text list.
    QTest::newRow("src") << int(FileIconProvider::Src) << "";
}

void FileIconProviderTest::extensionListsAreNormalised() {
    QFETCH(int, kind);
    QFETCH(QString, extensions);
    QCOMPARE(sorted(_provider->extensionSet(FileIconProvider::Kind(kind))), sorted(extensions));
}

// The second column is the base name of the expected resource picture. The files need not exist,
// since only the suffix of the name is used.
void FileIconProviderTest::suffixGivesTypeIcon_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("icon");
    QTest::newRow("no suffix") << "README" << "none";
    // The cache is asked with the lower-cased suffix, so PNG finds png before the case-sensitive
    // lists are reached.
    QTest::newRow("capital suffix in the cache") << "photo.PNG" << "png";
    QTest::newRow("last suffix counts") << "archive.tar.gz" << "gz";
    QTest::newRow("src list is empty") << "main.cpp" << "text";
    QTest::newRow("video list") << "movie.mpeg" << "video";
    QTest::newRow("cache before lists") << "data.bin" << "bin";
    // asf stands in the video, audio and image lists; video is tested before the other two.
    QTest::newRow("first list wins") << "clip.asf" << "video";
    QTest::newRow("directory bundle") << "applicatoin.app" << "app";
}

void FileIconProviderTest::suffixGivesTypeIcon() {
    QFETCH(QString, fileName);
    QFETCH(QString, icon);
    QCOMPARE(pixels(_provider->fileIcon(QFileInfo(fileName))), resourceIcon(icon));
    // Names from the list or the resources never need a placeholder.
    QCOMPARE(QDir(_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// MPEG has no icon in the resources and, in capitals, misses the lower-case video list, so it
// reaches the platform. The answer is stored under mpeg, and the later lower-case request finds it
// there instead of getting the video icon.
void FileIconProviderTest::unknownSuffixAsksThePlatformOnceThroughAPlaceholder() {
    const QIcon upper = _provider->fileIcon(QFileInfo("movie.MPEG"));
    const QString placeholder = QDir(_dir->path()).filePath("tmp.MPEG");
    QVERIFY(QFileInfo(placeholder).isFile());
    QCOMPARE(QFileInfo(placeholder).size(), 0);
    QCOMPARE(pixels(upper), pixels(QFileIconProvider().icon(QFileInfo(placeholder))));
    // Cached under the lower-cased suffix, which now wins over the video list.
    const QIcon lower = _provider->fileIcon(QFileInfo("movie.mpeg"));
    // Copies of one QIcon share a cache key, so equal keys show the stored icon came back, not
    // just one that looks the same.
    QCOMPARE(lower.cacheKey(), upper.cacheKey());
    // Needs a file system that tells case apart; elsewhere this name would match tmp.MPEG.
    QVERIFY(!QFileInfo::exists(QDir(_dir->path()).filePath("tmp.mpeg")));
    // A suffix nobody knows is asked once as well.
    const QIcon first = _provider->fileIcon(QFileInfo("x.qqq"));
    QCOMPARE(_provider->fileIcon(QFileInfo("y.QQQ")).cacheKey(), first.cacheKey());
}

void FileIconProviderTest::linkShowsTargetIconWithArrow() {
    const QIcon link = _provider->linkFileIcon(QFileInfo("a.pdf"));
    const QIcon pdf(":/icons/images/Files_types/pdf.png");
    const QIcon arrow(":/icons/images/Files_types/link.png");
    const QSize size = pdf.availableSizes().last();
    // The overlay is painted into a single image, so the result offers just the size taken from
    // the target icon, the last one it lists.
    QCOMPARE(link.availableSizes(), QList<QSize>{size});
    QImage expected(size, QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawPixmap(0, 0, pdf.pixmap(size));
        painter.drawPixmap(0, 0, arrow.pixmap(size));
    }
    QCOMPARE(link.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32), expected);
    // The expected image uses the same arrow, so an arrow that drew nothing would pass the
    // comparison above; this one would catch it.
    QVERIFY(link.pixmap(size).toImage() != pdf.pixmap(size).toImage());
}

void FileIconProviderTest::iconWithoutSizesGetsTheArrowAt64() {
    // A null icon lists no sizes and draws nothing, which leaves the arrow alone on a transparent
    // 64 x 64 image.
    const QIcon overlaid = _provider->addLinkOverlay(QIcon());
    QCOMPARE(overlaid.availableSizes(), QList<QSize>{QSize(64, 64)});
    const QImage image = overlaid.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QIcon arrow(":/icons/images/Files_types/link.png");
    QCOMPARE(image, arrow.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32));
    QVERIFY(!_provider->linkTypeIcon(QAbstractFileIconProvider::Folder).isNull());
}

// The size is multiplied by 8 for the written picture, so 4 gives 32 x 32, and the file name is
// built from the size, the colour's name and home.png.
void FileIconProviderTest::homeIconIsWrittenOncePerSizeAndColour() {
    const QString path = homeIconFile(4, QColor("#336699"));
    QCOMPARE(path, QDir(_dir->path()).filePath("4#336699home.png"));
    QImage image(path);
    QCOMPARE(image.size(), QSize(32, 32));
    // Only the opaque pixels of the picture take the colour.
    bool tinted = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Partly transparent pixels are left out, as their colour can be rounded when alpha is
            // multiplied in.
            if (pixel.alpha() == 255) {
                QCOMPARE(pixel.rgb(), QColor("#336699").rgb());
                tinted = true;
            }
        }
    // Without this, a picture with no opaque pixel would pass the loop unchecked.
    QVERIFY(tinted);
    // An existing file is kept as it is.
    QFile::resize(path, 0);
    QCOMPARE(homeIconFile(4, QColor("#336699")), path);
    // Still empty: the second call stopped at the existence test, while a rewrite would have left
    // PNG data.
    QCOMPARE(QFileInfo(path).size(), 0);
}

QTEST_MAIN(FileIconProviderTest)
#include "FileIconProvider_test.moc"
