// Walks the embedded bundles (images and lists, licence pages, fonts, translations) as the application
// reads them: every ":/" path the code names must be there and load with the class that
// reads it, and the extension lists must give the browser its extension sets.
// The paths are the application's contract: a renamed entry breaks a window, not a build.
#include "core/AppTables.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QSvgRenderer>
#include <QTest>
#include <QTranslator>

namespace {

// Each name stands for two pictures, the plain one and one ending in "_ne".
const QStringList mainButtons = {"new", "add", "addFold", "delete", "save", "create",
                                 "extract", "search", "info", "donate"};
const QStringList svgControls = {"close", "zoom-in", "zoom-out", "zoom-fit", "search",
                                 "word-wrap", "sidebar", "chevron-down", "chevron-up"};
// These are kept apart from the SVG controls because the tint test below reads them as images and
// checks their pixels.
const QStringList pngControls = {"tree-normal", "tree-medium", "tree-big", "right-arrow",
                                 "back-arrow"};
// Compared with the folder in both directions: a new type icon must be entered here, and an entry
// without a picture fails too.
const QStringList fileTypes = {
    "7z", "apk", "app", "arch", "audio", "avi", "bin", "bmp", "bz", "cab", "csv", "deb", "djvu",
    "dmg", "doc", "excel", "exe", "gif", "gz", "ico", "image", "iso", "jar", "jpeg", "json",
    "link", "log", "m4v", "mkv", "mov", "mp3", "mp4", "mpg", "msi", "none", "pdf", "pkg", "png",
    "ppt", "rar", "rpm", "run", "sh", "src", "svg", "tar", "text", "tiff", "torrent", "txt",
    "video", "wav", "wma", "xml", "zip"};
// Thirty full locales and two bare languages. The full ones stand in alphabetical order, which the
// check of the language folder relies on.
const QStringList licenseLocales = {
    "bg_BG", "cs_CZ", "da_DK", "de_DE", "el_GR", "en_US", "es_ES", "et_EE", "fi_FI", "fr_FR",
    "hi_IN", "hr_HR", "hu_HU", "it_IT", "ja_JP", "ko_KR", "lt_LT", "lv_LV", "nb_NO", "nl_NL",
    "pl_PL", "pt_BR", "pt_PT", "ro_RO", "ru_RU", "sk_SK", "sl_SI", "sv_SE", "uk_UA", "zh_CN",
    "en", "ru"};
// The translations: every locale of the licence pages but the source language.
const QStringList translationLocales = [] {
    // The underscore drops "en" and "ru" and leaves 30; without "en_US" 29 remain. The list above
    // must stay defined before this one, as it is read during start-up initialisation.
    QStringList locales = licenseLocales.filter("_");
    locales.removeOne("en_US");
    return locales;
}();
const QStringList fontFaces = {"DejaVuSans", "DejaVuSans-Bold", "DejaVuSans-Oblique",
                               "DejaVuSans-BoldOblique", "DejaVuSans-ExtraLight"};

// Selects how everyPathLoads() reads a path, since a file that exists may still be unreadable for
// the class that uses it.
enum class Kind { Png, Svg, Ico, Html, Font, List, Translation };

// Icons painted over with a theme colour (SourceIn) keep only their alpha: a filled
// background would come out as a solid square.
bool hasTransparentCorners(const QImage& image)
{
    // Needs an image that is not null; the caller checks that first. The alpha must be exactly 0,
    // so even a faint background in one corner fails.
    const int r = image.width() - 1, b = image.height() - 1;
    return qAlpha(image.pixel(0, 0)) == 0 && qAlpha(image.pixel(r, 0)) == 0
           && qAlpha(image.pixel(0, b)) == 0 && qAlpha(image.pixel(r, b)) == 0;
}

// The browser's reading of a list: each line lower-cased, one leading dot removed, the
// first whitespace-separated word kept.
QSet<QString> extensionSet(const QString& path)
{
    // A list that can't be opened gives the same empty set as an empty list. That it opens is
    // checked by everyPathLoads().
    QSet<QString> set;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return set;
    static const QRegularExpression blanks("\\s+");
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine()).toLower();
        // One dot goes and no more: ".DOCX" becomes "docx", and "..x" would become ".x".
        if (line.startsWith('.'))
            line.remove(0, 1);
        // Splitting at blanks also takes off the line end. A line of blanks alone leaves no parts
        // and adds nothing.
        const QStringList parts = line.split(blanks, Qt::SkipEmptyParts);
        if (!parts.isEmpty())
            set.insert(parts.first());
    }
    return set;
}

} // namespace

// Lets QVariant carry the enum from the data rows to QFETCH. It has to stand outside the unnamed
// namespace, because it specialises a template of Qt's.
Q_DECLARE_METATYPE(Kind)

class AppResourcesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in "_data" first and then runs the slot of the same name once
    // for each row.
    void everyPathLoads_data();
    void everyPathLoads();
    void fileTypeFolderHoldsExactlyTheTypeIcons();
    void languageFolderHoldsExactlyTheTranslations();
    void tintedIconsAreShapesOnTransparency_data();
    void tintedIconsAreShapesOnTransparency();
    void linkBadgeLeavesTheIconBelowVisible();
    void splashPictureHasItsSize();
    void windowsIconHoldsSeveralSizes();
    void fontsRegisterAsDejaVuSans();
    void symbolFaceRegistersWithItsLicence();
    void extensionListsAreCrLfUtf8WithTheirDots_data();
    void extensionListsAreCrLfUtf8WithTheirDots();
    void extensionListsGiveTheBrowsersSets_data();
    void extensionListsGiveTheBrowsersSets();
};

void AppResourcesTest::everyPathLoads_data()
{
    // The coin rows below are made from the table itself, so a coin lost from it would go
    // unnoticed without this fixed number. Adding a coin means raising it.
    QCOMPARE(DonationCoinTable.size(), 38);
    QTest::addColumn<QString>("path");
    QTest::addColumn<Kind>("kind");
    // The path serves as the row's name too, so a failure says which resource is meant.
    auto add = [](const QString& path, Kind kind) {
        QTest::newRow(qPrintable(path)) << path << kind;
    };
    // These are resource names without a file ending; they must be asked for exactly as written
    // here.
    for (const QString& b : mainButtons) {
        add(":/" + b, Kind::Png);
        add(":/" + b + "_ne", Kind::Png);
    }
    add(":/home", Kind::Png);
    add(":/drag_and_drop", Kind::Svg);
    add(":/app/img/splashScreen", Kind::Png);
    add(":/app/icons/icon", Kind::Ico);
    add(":/app/icons/pngIcon", Kind::Png);
    add(":/app/icons/vinylLabel", Kind::Svg);
    add(":/app/icons/chevronDown", Kind::Svg);
    for (const QString& c : svgControls)
        add(":/control/" + c, Kind::Svg);
    for (const QString& c : pngControls)
        add(":/control/" + c, Kind::Png);
    for (const QString& t : fileTypes)
        add(":/icons/images/Files_types/" + t + ".png", Kind::Png);
    // Every coin of the donation table shows its badge (btc.svg, xno.svg, one.svg ...).
    for (const CryptoWallet& coin : DonationCoinTable)
        add(QString(":/crypto/images/crypto/%1.svg").arg(coin.symbol.toLower()), Kind::Svg);
    for (const char* l : {"bin", "src", "doc", "ppt", "text", "arch", "audio", "excel", "image",
                             "video"})
        add(QString(":/ext_list/") + l, Kind::List);
    for (const QString& l : licenseLocales)
        add(":/licenses/" + l + ".html", Kind::Html);
    for (const QString& f : fontFaces)
        add(":/fonts/" + f + ".ttf", Kind::Font);
    for (const QString& l : translationLocales)
        add(":/languages/" + l + ".qm", Kind::Translation);
}

// A failed check ends just the current row, so one run reports each broken resource.
void AppResourcesTest::everyPathLoads()
{
    QFETCH(QString, path);
    QFETCH(Kind, kind);
    // Existence is checked first to tell a missing or renamed entry from one that is there but
    // can't be read.
    QVERIFY2(QFile::exists(path), qPrintable(path));
    switch (kind) {
    case Kind::Png: {
        // Many of these paths have no ending, so the format has to be recognised from the bytes. A
        // picture of another format stored under the name fails here even though it could be
        // drawn.
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        QVERIFY(!reader.read().isNull());
        break;
    }
    case Kind::Svg:
        QVERIFY(QSvgRenderer(path).isValid());
        // Valid SVG is not enough: the icon class must also be able to make a picture of it, which
        // goes through Qt's icon support and not through the renderer object above.
        QVERIFY(!QIcon(path).pixmap(32, 32).isNull());
        break;
    case Kind::Ico: {
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("ico"));
        QVERIFY(!reader.read().isNull());
        QVERIFY(!QIcon(path).isNull());
        break;
    }
    case Kind::Html: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString page = QString::fromUtf8(file.readAll());
        QVERIFY(page.contains("<html") && page.contains("Stowbox"));
        // The Russian pages carry the Russian agreement, every other one the English.
        const bool russian = path.contains("/ru");
        // Both phrases are checked on each page, so a page with both agreements fails as well as a
        // page with neither.
        QCOMPARE(page.contains(QString::fromUtf8("Лицензионное соглашение")), russian);
        QCOMPARE(page.contains("No warranty"), !russian);
        break;
    }
    case Kind::Font: {
        // A font that can't be loaded gives -1.
        const int id = QFontDatabase::addApplicationFont(path);
        QVERIFY(id >= 0);
        // The weights must share one family name. A face that reported a family of its own could
        // not be reached as a style of "DejaVu Sans".
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{"DejaVu Sans"});
        break;
    }
    case Kind::List: {
        // Opening is enough here, and an empty list is allowed; what the lists hold is checked by
        // the two tests for extension lists.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        break;
    }
    case Kind::Translation: {
        // A bundle made from a half-written file holds an entry that loads as nothing.
        QTranslator translator;
        QVERIFY(translator.load(path));
        QVERIFY(!translator.isEmpty());
        // A missing entry comes back empty, and one left in English equals its source; both are
        // failures.
        const QString deleteCaption = translator.translate("Actions", "Delete");
        QVERIFY(!deleteCaption.isEmpty() && deleteCaption != "Delete");
        // The headings of the failure lists, the save question's own button and a failure
        // box's reason, which once reached their boxes in English.
        const std::pair<const char*, const char*> headings[] = {
            {"FileManager", "Failed to move the following files"},
            {"MainWindow", "Failed to unpack the following files"},
            {"QPushButton", "More details..."},
            {"QObject", "The disk is full, so not everything could be written. Free some space on it, or choose "
                        "a folder on another disk."},
        };
        // The source text is the lookup key, so it must match the wording in the program letter
        // for letter. It is also the failure message, naming the text that has no translation.
        for (const auto& [context, source] : headings) {
            const QString text = translator.translate(context, source);
            QVERIFY2(!text.isEmpty() && text != QLatin1String(source), source);
        }
        break;
    }
    }
}

void AppResourcesTest::fileTypeFolderHoldsExactlyTheTypeIcons()
{
    QStringList found;
    // Looks at this folder alone, without subfolders, and at PNG files alone.
    QDirIterator it(":/icons/images/Files_types/", {"*.png"}, QDir::Files | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        found.append(it.fileInfo().completeBaseName());
    }
    // The iterator promises no order, so both lists are sorted before they are compared.
    found.sort();
    QStringList expected = fileTypes;
    expected.sort();
    QCOMPARE(found, expected);
}

void AppResourcesTest::languageFolderHoldsExactlyTheTranslations()
{
    QStringList found;
    // There is no name filter here: a stray file of another kind in the folder must fail the test.
    QDirIterator it(":/languages/", QDir::Files);
    while (it.hasNext()) {
        it.next();
        found.append(it.fileName());
    }
    found.sort();
    // Not sorted like the found names, because the locale list is in that order already. A locale
    // added out of order would fail here with no file missing.
    QStringList expected;
    for (const QString& l : translationLocales)
        expected.append(l + ".qm");
    // The number is fixed on its own: an entry dropped from both the list and the folder would
    // otherwise still compare equal.
    QCOMPARE(found.size(), 29);
    QCOMPARE(found, expected);
}

void AppResourcesTest::tintedIconsAreShapesOnTransparency_data()
{
    QTest::addColumn<QString>("path");
    // The home picture and the five PNG controls, the icons whose colour comes from the theme.
    QTest::newRow("home") << ":/home";
    for (const QString& c : pngControls)
        QTest::newRow(qPrintable(c)) << ":/control/" + c;
}

void AppResourcesTest::tintedIconsAreShapesOnTransparency()
{
    QFETCH(QString, path);
    const QImage image(path);
    QVERIFY(!image.isNull());
    // Must hold before the pixels are looked at: without an alpha channel each pixel counts as
    // opaque.
    QVERIFY(image.hasAlphaChannel());
    QVERIFY(hasTransparentCorners(image));
    // Something must be drawn, or the tinted button is empty.
    int drawn = 0;
    // Counts the pixels that are at least about half opaque, so a faint haze does not pass for a
    // drawing.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 127;
    // More than a tenth of the area must be covered. A picture of 32 by 32 has 1024 pixels, 1024 /
    // 10 is 102 in whole numbers, so 103 are needed.
    QVERIFY(drawn > image.width() * image.height() / 10);
}

void AppResourcesTest::linkBadgeLeavesTheIconBelowVisible()
{
    // The link icon is painted over a file's icon at the same size: only its corner badge
    // may cover anything.
    const QImage link(":/icons/images/Files_types/link.png");
    QVERIFY(!link.isNull());
    // The points are fractions of the size, so the test holds for a picture redrawn larger. At 64
    // by 64 they are (32, 16) and (48, 32), which must be clear, and (12, 51) at the lower left,
    // which must be painted.
    QCOMPARE(qAlpha(link.pixel(link.width() / 2, link.height() / 4)), 0);
    QCOMPARE(qAlpha(link.pixel(link.width() * 3 / 4, link.height() / 2)), 0);
    QVERIFY(qAlpha(link.pixel(link.width() / 5, link.height() * 4 / 5)) > 0);
}

// A picture that is missing or unreadable has the size 0 by 0, so this one comparison covers that
// too.
void AppResourcesTest::splashPictureHasItsSize()
{
    // The splash screen scales its painted texts by this size.
    QCOMPARE(QImage(":/app/img/splashScreen").size(), QSize(1000, 666));
}

void AppResourcesTest::windowsIconHoldsSeveralSizes()
{
    QImageReader reader(":/app/icons/icon");
    // The icon must hold several pictures, or the system would have to scale one picture for each
    // place it is shown.
    QVERIFY(reader.imageCount() >= 4);
    QSet<int> widths;
    // The reader is moved to each picture in turn. The widths go into a set, so two pictures of
    // one size count once; that is why the three needed sizes are checked by name below.
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        widths.insert(reader.read().width());
    }
    QVERIFY(widths.contains(16) && widths.contains(32) && widths.contains(256));
}

void AppResourcesTest::fontsRegisterAsDejaVuSans()
{
    // Registers the faces again and does not count on an earlier test having done it, so this test
    // can be run alone.
    for (const QString& f : fontFaces)
        QVERIFY(QFontDatabase::addApplicationFont(":/fonts/" + f + ".ttf") >= 0);
    QVERIFY(QFontDatabase::families().contains("DejaVu Sans"));
    // The five files must turn up as five styles of one family. With two files of the same style,
    // one name below would be missing.
    const QStringList styles = QFontDatabase::styles("DejaVu Sans");
    for (const char* style : {"Book", "Bold", "Oblique", "Bold Oblique", "ExtraLight"})
        QVERIFY2(styles.contains(style), qPrintable(styles.join(", ")));
    QVERIFY(QFile::exists(":/fonts/LICENSE-DejaVu.txt"));
}

void AppResourcesTest::symbolFaceRegistersWithItsLicence()
{
    // The symbol face is kept out of the list of DejaVu faces because its family name differs from
    // theirs.
    const int id = QFontDatabase::addApplicationFont(":/fonts/Symbola.ttf");
    QVERIFY(id >= 0);
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{"Symbola"});
    QFile licence(":/fonts/LICENSE-Symbola.txt");
    QVERIFY(licence.open(QIODevice::ReadOnly));
    // The content is checked as well, so an empty file or another font's licence under this name
    // fails.
    QVERIFY(licence.readAll().contains("George Douros"));
}

// The expected words are the first word of each line as written, in file order, with exact repeats
// left out. Upper case and dots count here, unlike in the test of the sets.
void AppResourcesTest::extensionListsAreCrLfUtf8WithTheirDots_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("dotted");
    QTest::addColumn<QString>("firstWords");   // in file order, as written
    QTest::newRow("bin") << "bin" << false
        << "lib dll a bin so o hex ani cpl cur dat db deskthemepack diagcab diagpkg dmp drv icl ics "
           "key mod mpa msc msstyles msu nomedia ocx prf ps1 reg rom rtp scr shs spl sys theme "
           "themepack";
    // An empty list: there are no lines to look at, so the value for the dots has no effect.
    QTest::newRow("src") << "src" << true << "";
    QTest::newRow("doc") << "doc" << true
        << ".DOCX .DOC .DOCM .DOTX .DOT .DOTM .ods .odt .one .oxps .pages .pkg";
    QTest::newRow("ppt") << "ppt" << true
        << ".PPTX .PPT .PPTM .PPSX .PPS .PPSM .POTX .POT .POTM .PPAM .PPA .sldm";
    QTest::newRow("text") << "text" << true
        << ".asp .cdd .cpp .doc .epub .fb2 .gpx .ibooks .kml .mobi .pl .pot .ps .pub .rtf .sdf "
           ".sgml .snb .wpd .wps .xps .apt .err .log .pwi .sub .ttf .tex .text .cmake";
    QTest::newRow("arch") << "arch" << true
        << ".7z .ace .arj .bin .cab .cbr .deb .gz .gzip .jar .one .pak .pkg .ppt .rar .rpm .sh "
           ".sib .sis .sisx .sit .sitx .spl .tar .tar-gz .tgz .xar .zip .zipx";
    QTest::newRow("audio") << "audio" << true
        << ".aac .ac3 .aif .aiff .amr .aob .ape .asf .aud .awb .bin .bwg .cdr .flac .gpx .ics "
           ".iff .m .m3u .m3u8 .m4a .m4b .m4p .m4r .mid .midi .mod .mp3 .mpa .mpp .msc .msv .mts "
           ".nkc .ogg .ps .ra .ram .sdf .sib .sln .spl .srt .temp .vb .wav .wave .wm .wma .wpd "
           ".xsb .xwb";
    QTest::newRow("excel") << "excel" << true
        << ".XLSX .XLS .XLSM .XLTX .XLT .XLTM .XLSB .XLAM .XLA .xar .xlr";
    // "PNG" and "png" are both listed, as are "XPS" and "xps", because the comparison of words
    // minds the case.
    QTest::newRow("image") << "image" << false
        << "icns BMP ECW GIF ICO ILBM JPEG jpg MrSID PCX PNG PSD TGA TIFF JFIF WebP XBM XPS RLA "
           "RPF PNM asf cdw cr2 cs cur dmp drv max mng msv ogg pct pict png pps prf spl tex ttf "
           "xps";
    QTest::newRow("video") << "video" << true
        << ".3g2 .3gp .3gp2 .3gpp .3gpp2 .asf .asx .avi .bin .dat .drv .f4v .flv .gtp .h264 .m4v "
           ".mkv .mod .moov .mov .mp4 .mpeg .mpg .mts .rm .rmvb .spl .srt .stl .swf .ts .vcd "
           ".vid .vob .webm .wm .wmv .yuv";
}

void AppResourcesTest::extensionListsAreCrLfUtf8WithTheirDots()
{
    QFETCH(QString, list);
    QFETCH(bool, dotted);
    QFETCH(QString, firstWords);
    QFile file(":/ext_list/" + list);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    // A decoder object is used because it remembers broken sequences. QString::fromUtf8() would
    // put replacement characters in their place without a word.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    QVERIFY(!utf8.hasError());
    // The last line has no line end. With one, the split below would produce an empty last line
    // and fail there.
    QVERIFY(!bytes.endsWith('\n'));
    // Equal counts mean that no line feed lacks its carriage return, and the next check the
    // reverse. "a\r\nb\n" has two line feeds but one pair and fails.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));

    QStringList words;
    // Splitting an empty text gives one empty string, which the check for empty lines would
    // reject, so an empty file gets an empty list.
    const QStringList lines = text.isEmpty() ? QStringList() : text.split("\r\n");
    for (const QString& line : lines) {
        QVERIFY2(!line.isEmpty(), qPrintable(list));
        QCOMPARE(line.startsWith('.'), dotted);
        // Cuts at the first blank or tab; what follows on the line is not compared.
        const QString word = line.section(QRegularExpression("[ \\t]"), 0, 0);
        if (!words.contains(word))
            words.append(word);
    }
    QCOMPARE(words.join(' '), firstWords);
}

// The same lists as the browser reads them: lower case, without dots and without repeats. A
// changed list file therefore needs its row here and its row in the test above changed together.
void AppResourcesTest::extensionListsGiveTheBrowsersSets_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("extensions");
    QTest::newRow("bin") << "bin"
        << "lib dll a bin so o hex ani cpl cur dat db deskthemepack diagcab diagpkg dmp drv icl ics "
           "key mod mpa msc msstyles msu nomedia ocx prf ps1 reg rom rtp scr shs spl sys theme "
           "themepack";
    QTest::newRow("doc") << "doc" << "docx doc docm dotx dot dotm ods odt one oxps pages pkg";
    QTest::newRow("ppt") << "ppt" << "pptx ppt pptm ppsx pps ppsm potx pot potm ppam ppa sldm";
    QTest::newRow("video") << "video"
        << "3g2 3gp 3gp2 3gpp 3gpp2 asf asx avi bin dat drv f4v flv gtp h264 m4v mkv mod moov mov "
           "mp4 mpeg mpg mts rm rmvb spl srt stl swf ts vcd vid vob webm wm wmv yuv";
    QTest::newRow("audio") << "audio"
        << "aac ac3 aif aiff amr aob ape asf aud awb bin bwg cdr flac gpx ics iff m m3u m3u8 m4a "
           "m4b m4p m4r mid midi mod mp3 mpa mpp msc msv mts nkc ogg ps ra ram sdf sib sln spl srt "
           "temp vb wav wave wm wma wpd xsb xwb";
    QTest::newRow("excel") << "excel" << "xlsx xls xlsm xltx xlt xltm xlsb xlam xla xar xlr";
    // One entry each for "png" and "xps", since the two spellings in the file become equal once
    // lower-cased.
    QTest::newRow("image") << "image"
        << "icns bmp ecw gif ico ilbm jpeg jpg mrsid pcx png psd tga tiff jfif webp xbm xps rla rpf "
           "pnm asf cdw cr2 cs cur dmp drv max mng msv ogg pct pict pps prf spl tex ttf";
    QTest::newRow("arch") << "arch"
        << "7z ace arj bin cab cbr deb gz gzip jar one pak pkg ppt rar rpm sh sib sis sisx sit "
           "sitx spl tar tar-gz tgz xar zip zipx";
    QTest::newRow("text") << "text"
        << "asp cdd cpp doc epub fb2 gpx ibooks kml mobi pl pot ps pub rtf sdf sgml snb wpd wps "
           "xps apt err log pwi sub ttf tex text cmake";
    QTest::newRow("src") << "src" << "";
}

void AppResourcesTest::extensionListsGiveTheBrowsersSets()
{
    QFETCH(QString, list);
    QFETCH(QString, extensions);
    // Skipping empty parts makes the empty text of "src" an empty set and not a set holding one
    // empty word.
    const QStringList words = extensions.split(' ', Qt::SkipEmptyParts);
    const QSet<QString> expected(words.begin(), words.end());
    // Sets are compared, so the order of the words in the rows above does not matter.
    QCOMPARE(extensionSet(":/ext_list/" + list), expected);
}

QTEST_MAIN(AppResourcesTest)
#include "AppResources_test.moc"
