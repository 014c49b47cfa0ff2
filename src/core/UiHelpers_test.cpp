// The UI helpers: sizes, the name check, node paths over a small real store,
// rich-text eliding, word wrapping and the file manager's folder.

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

#include <memory>

#include "core/UiBoxes.h"
#include "core/UiHelpers.h"
#include "platform/Paths.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

// Records the URLs the desktop services are asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Kept in order and with duplicates, so a test can compare the number of requests as well as
    // their targets.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name through the meta-object, so it must stay a slot that
    // takes one QUrl.
    void open(const QUrl& url) { urls.append(url); }
};

// QTest runs initTestCase once, then each function once for each row of the _data function that
// bears its name. The store and the ids are built that one time and shared, so the test functions
// only read them.
class UiHelpersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void formatSizeUsesDecimalUnits_data();
    void formatSizeUsesDecimalUnits();
    void checkNameReportsTheFirstFault_data();
    void checkNameReportsTheFirstFault();
    void checkNameClearsAnOldErrorAndWritesNoneWithoutAPointer();
    void nodePathAndFileNameFollowTheTree_data();
    void nodePathAndFileNameFollowTheTree();
    void nodeHelpersWithoutAStore();
    void visibleNameShowsEveryBidiControl_data();
    void visibleNameShowsEveryBidiControl();
    void storedNameLeavesEveryOtherTextAlone_data();
    void storedNameLeavesEveryOtherTextAlone();
    void wrapTextKeepsWordsWhole_data();
    void wrapTextKeepsWordsWhole();
    void elideHtmlShowsWhatThePlainElisionShows_data();
    void elideHtmlShowsWhatThePlainElisionShows();
    void elideHtmlBoldInTheMiddleKeepsBothTags();
    void elideHtmlCutBeforeTheBoldPartKeepsEmptyTags();
    void elideHtmlWithoutMarkupIsThePlainElision();
    void elideHtmlThatFitsComesBackUnchanged();
    void elideHtmlNeverTurnsEscapedTextIntoMarkup_data();
    void elideHtmlNeverTurnsEscapedTextIntoMarkup();
    void openInFileManagerShowsTheDirectory();
    void aDialogIsWidenedToItsTitleOnlyWhenNarrower_data();
    void aDialogIsWidenedToItsTitleOnlyWhenNarrower();

private:
    // A key that was not inserted gives 0, the id of the root; the "root" row of the path test
    // relies on it.
    uint64_t idOf(const QString& key) const { return ids.value(key); }
    QString write(const QString& relative);

    // Members are destroyed in reverse order: the store goes before the log and the framework
    // whose pointers it was given. Keep this order when adding members.
    QTemporaryDir disk;
    orvik::Framework fw;
    std::unique_ptr<orvik::Log> log;
    std::unique_ptr<orvik::Veltra> store;
    QMap<QString, uint64_t> ids;
};

QString UiHelpersTest::write(const QString& relative) {
    const QString path = platform::joinPath(disk.path(), relative);
    QFile file(path);
    // QVERIFY cannot be used here, since it returns without a value and this function returns a
    // string; a missing fixture therefore ends the run.
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write("data");
    return path;
}

void UiHelpersTest::initTestCase() {
    QVERIFY(disk.isValid());
    // mkpath creates docs on the way to docs/sub.
    QVERIFY(QDir(disk.path()).mkpath(QStringLiteral("docs/sub")));
    log = std::make_unique<orvik::Log>(&fw, "");
    log->setTargets({});
    store = std::make_unique<orvik::Veltra>(&fw, log.get());

    // \top.txt, \docs\a.txt, \docs\.hidden, \docs\sub\b.tar.gz, \made (made in the store)
    auto add = [this](const QString& key, const QString& path, uint64_t parent) {
        const orvik::Veltra::Node* node = store->addNode(platform::libraryPath(path), parent);
        if (node == nullptr) qFatal("cannot add %s", qPrintable(path));
        // Only the id is kept; the node pointer is not used after this call.
        ids.insert(key, node->id);
    };
    // Parents come before their children: idOf of a key not yet inserted is 0, which would put the
    // child at the top level without an error.
    add("top", write("top.txt"), 0);
    add("docs", platform::joinPath(disk.path(), "docs"), 0);
    add("a", write("docs/a.txt"), idOf("docs"));
    add("hidden", write("docs/.hidden"), idOf("docs"));
    add("sub", platform::joinPath(disk.path(), "docs/sub"), idOf("docs"));
    add("b", write("docs/sub/b.tar.gz"), idOf("sub"));
    // This directory exists only in the store, with nothing on disk behind it.
    ids.insert("made", store->mkdir("made", 0, true));
    QVERIFY(idOf("made") != 0);
    // An id the store has not given out, for lookups that find no node.
    ids.insert("unknown", 999999);
}

void UiHelpersTest::formatSizeUsesDecimalUnits_data() {
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("shown");
    // The two blanks are part of the format for plain bytes; the other units use one.
    QTest::newRow("zero") << quint64(0) << "0  B";
    QTest::newRow("999") << quint64(999) << "999  B";
    QTest::newRow("1000") << quint64(1000) << "1 KB";
    // 999499 / 1000 is 999.499, which rounds down to 999.
    QTest::newRow("999 499") << quint64(999499) << "999 KB";
    // 999.5 rounds up to 1000, yet the unit stays KB because it is chosen on the exact count,
    // which is below 10^6.
    QTest::newRow("999 500 rounds up") << quint64(999500) << "1000 KB";
    QTest::newRow("1 500 000") << quint64(1500000) << "1.5 MB";
    // The exact count is below 10^9, so the unit is MB, but the nearest float is 1000000000, shown
    // as 1000.0.
    QTest::newRow("999 999 999 through a float") << quint64(999999999) << "1000.0 MB";
    // Each limit belongs to the next unit, as the comparisons are strict; the decimals grow with
    // the unit, from one for MB to three for TB.
    QTest::newRow("10^9") << quint64(1000000000) << "1.00 GB";
    QTest::newRow("2.5 GB") << quint64(2500000000) << "2.50 GB";
    QTest::newRow("10^12") << quint64(1000000000000) << "1.000 TB";
    // Floats of this size lie 2^26 (about 67 million) apart, an error too small to show in three
    // decimals of a TB.
    QTest::newRow("below 10^15") << quint64(999000000000000) << "999.000 TB";
    // From 10^15 on there is no unit left and the number is printed bare.
    QTest::newRow("10^15 bare") << quint64(1000000000000000) << "1000000000000000";
    // As a double this count rounds to 2^64, but the double only serves the comparisons; the
    // digits come from the integer itself.
    QTest::newRow("largest") << quint64(18446744073709551615ull) << "18446744073709551615";
}

void UiHelpersTest::formatSizeUsesDecimalUnits() {
    QFETCH(quint64, bytes);
    QFETCH(QString, shown);
    QCOMPARE(formatSize(bytes), shown);
}

void UiHelpersTest::checkNameReportsTheFirstFault_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("link");
    QTest::newRow("plain") << "report.txt" << true << "" << false;
    // Only the exact names "." and ".." are refused, so a longer run of dots passes.
    QTest::newRow("three dots") << "..." << true << "" << false;
    QTest::newRow("empty") << "" << false << "The name cannot be empty." << false;
    QTest::newRow("dot") << "." << false << "The name \".\" is not allowed." << false;
    QTest::newRow("dot dot") << ".." << false << "The name \"..\" is not allowed." << false;
    QTest::newRow("colon") << "a:b" << false << "The character \":\" is not allowed in the name." << false;
    QTest::newRow("slash before colon") << "a/b:c" << false << "The character \"/\" is not allowed in the name."
                                        << false;
    // The characters are tried in the order slash, backslash, colon, so the slash is named
    // although the colon stands first in the text.
    QTest::newRow("colon first, slash named") << "a:b/c" << false
                                              << "The character \"/\" is not allowed in the name." << false;
    QTest::newRow("backslash") << "a\\b" << false << "The character \"\\\" is not allowed in the name." << false;
    // Length in UTF-8 bytes, the unit of this system's names, not in characters.
    const QString e = QString::fromUtf8("\xc3\xa9");             // 2 bytes
    const QString euro = QString::fromUtf8("\xe2\x82\xac");     // 3 bytes
    const QString smile = QString::fromUtf8("\xf0\x9f\x98\x80");  // 4 bytes, two UTF-16 units
    // For a name that is not a link nothing is added, so the limit quoted is the full 255.
    auto tooLong = [](int bytes) {
        return QStringLiteral("The name is too long: %1 bytes in UTF-8, at most 255 are allowed.").arg(bytes);
    };
    QTest::newRow("254 bytes") << QString(254, u'a') << true << "" << false;
    QTest::newRow("255 bytes") << QString(255, u'a') << true << "" << false;
    QTest::newRow("256 bytes") << QString(256, u'a') << false << tooLong(256) << false;
    QTest::newRow("2-byte letter ends at 255") << QString(253, u'a') + e << true << "" << false;
    // 254 + 2 is 256 bytes in only 255 characters: a count of characters would let this name
    // through.
    QTest::newRow("2-byte letter crosses 255") << QString(254, u'a') + e << false << tooLong(256) << false;
    QTest::newRow("3-byte sign ends at 255") << QString(252, u'a') + euro << true << "" << false;
    QTest::newRow("3-byte sign crosses 255") << QString(253, u'a') + euro << false << tooLong(256) << false;
    // 63 * 4 + 3 is exactly 255 bytes.
    QTest::newRow("4-byte signs, 252 bytes + 3") << smile.repeated(63) + QStringLiteral("abc") << true << "" << false;
    QTest::newRow("4-byte signs, 256 bytes in 128 units") << smile.repeated(64) << false << tooLong(256) << false;
    QTest::newRow("85 characters, 255 bytes") << euro.repeated(85) << true << "" << false;
    QTest::newRow("86 characters, 258 bytes") << euro.repeated(86) << false << tooLong(258) << false;
    // The name is 301 bytes long as well, but the characters are checked before the length, so the
    // colon is what gets reported.
    QTest::newRow("forbidden character before length") << QString(300, u'a') + QStringLiteral(":") << false
                                                         << "The character \":\" is not allowed in the name." << false;
    // A link is written as its ".lnk" file: its name has four bytes less,
    // unless it ends in ".lnk" already.
    auto linkTooLong = [](int bytes, int most) {
        return QStringLiteral("The name is too long: %1 bytes in UTF-8, at most %2 are allowed.").arg(bytes).arg(most);
    };
    // The store's file name is 251 + 4 = 255 bytes, just within the limit.
    QTest::newRow("link, 251 bytes") << QString(251, u'a') << true << "" << true;
    // linkPath adds 4 bytes, so the message quotes 255 - 4 = 251 as the most allowed, not 255.
    QTest::newRow("link, 252 bytes") << QString(252, u'a') << false << linkTooLong(252, 251) << true;
    QTest::newRow("link, 2-byte letter ends at 251") << QString(249, u'a') + e << true << "" << true;
    QTest::newRow("link, 2-byte letter crosses 251") << QString(250, u'a') + e << false << linkTooLong(252, 251)
                                                     << true;
    QTest::newRow("link, 3-byte sign crosses 251") << QString(249, u'a') + euro << false << linkTooLong(252, 251)
                                                   << true;
    // 247 + 4 is 251 bytes, the most a link's name may take; one more letter in the next row gives
    // 252.
    QTest::newRow("link, 4-byte sign ends at 251") << QString(247, u'a') + smile << true << "" << true;
    QTest::newRow("link, 4-byte sign crosses 251") << QString(248, u'a') + smile << false << linkTooLong(252, 251)
                                                   << true;
    QTest::newRow("link, 255 bytes") << QString(255, u'a') << false << linkTooLong(255, 251) << true;
    // The ending counts in capitals too: linkPath adds nothing, so the whole 255 bytes are
    // available.
    QTest::newRow("link ending in .LNK, 255 bytes") << QString(251, u'a') + QStringLiteral(".LNK") << true << ""
                                                    << true;
    // Nothing is added here either, so the limit quoted is 255, and 252 + 4 = 256 bytes exceed it.
    QTest::newRow("link ending in .lnk, 256 bytes") << QString(252, u'a') + QStringLiteral(".lnk") << false
                                                    << linkTooLong(256, 255) << true;
    // Only the ASCII letters match: the Kelvin sign folds to "k" but is no "k"
    // on disk, so the store still appends ".lnk" to this name.
    QTest::newRow("link ending in .ln and the Kelvin sign, 255 bytes")
        << QString(249, u'a') + QStringLiteral(".ln") + QChar(0x212A) << false << linkTooLong(255, 251) << true;
}

void UiHelpersTest::checkNameReportsTheFirstFault() {
    QFETCH(QString, name);
    QFETCH(bool, allowed);
    QFETCH(QString, error);
    QFETCH(bool, link);
    // Starts empty, and checkName writes a text only when it refuses, so allowed rows expect it
    // empty. The refusals compare with the English source text, which translate returns as no
    // translator is installed.
    QString text;
    QCOMPARE(checkName(name, &text, link), allowed);
    QCOMPARE(text, error);
}

void UiHelpersTest::checkNameClearsAnOldErrorAndWritesNoneWithoutAPointer() {
    QString text = QStringLiteral("old");
    // Success must clear the text too, or a dialog would go on showing the error of the previous
    // try.
    QVERIFY(checkName(QStringLiteral("fine"), &text));
    QVERIFY(text.isEmpty());
    // Without a pointer the refusal is still reported through the return value.
    QVERIFY(!checkName(QStringLiteral(".."), nullptr));
}

void UiHelpersTest::nodePathAndFileNameFollowTheTree_data() {
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("withName");
    QTest::addColumn<QString>("withoutName");
    QTest::addColumn<QString>("fileName");
    // Id 0 answers "/" before the store is asked for a path, whether or not the name is wanted.
    QTest::newRow("root") << "root" << "/" << "/" << "";
    QTest::newRow("top-level file") << "top" << "/top.txt" << "/" << "top.txt";
    QTest::newRow("top-level directory") << "docs" << "/docs" << "/" << "docs";
    QTest::newRow("file in a directory") << "a" << "/docs/a.txt" << "/docs" << "a.txt";
    QTest::newRow("dot-file") << "hidden" << "/docs/.hidden" << "/docs" << ".hidden";
    // With the name, the walk goes from "b.tar.gz" to "sub/b.tar.gz" to "docs/sub/b.tar.gz", then
    // the leading slash is added. Without it the text starts empty, and no separator is put after
    // "sub", so the path does not end in a slash.
    QTest::newRow("two levels down") << "b" << "/docs/sub/b.tar.gz" << "/docs/sub" << "b.tar.gz";
    QTest::newRow("made in the store") << "made" << "/made" << "/" << "made";
    // There is neither a name nor a parent to add, which leaves the bare slash.
    QTest::newRow("unknown id") << "unknown" << "/" << "/" << "";
}

void UiHelpersTest::nodePathAndFileNameFollowTheTree() {
    QFETCH(QString, node);
    QFETCH(QString, withName);
    QFETCH(QString, withoutName);
    QFETCH(QString, fileName);
    const uint64_t id = idOf(node);
    QCOMPARE(nodePath(store.get(), id, true), withName);
    QCOMPARE(nodePath(store.get(), id, false), withoutName);
    QCOMPARE(nodeFileName(store.get(), id), fileName);
}

void UiHelpersTest::nodeHelpersWithoutAStore() {
    QCOMPARE(nodePath(nullptr, 0, true), QStringLiteral("/"));
    // A real id, so that the missing store alone decides the answer.
    QCOMPARE(nodePath(nullptr, idOf("a"), true), QStringLiteral("/"));
    QCOMPARE(nodeFileName(nullptr, idOf("a")), QString());
}

void UiHelpersTest::visibleNameShowsEveryBidiControl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // Builds the expected escape by hand from the brackets and the code, so the expectation does
    // not depend on the function under test.
    const auto mark = [](const char* code) { return QChar(0x27E8) + QLatin1String(code) + QChar(0x27E9); };
    QTest::newRow("a plain name") << "invoice.txt" << "invoice.txt";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("right-to-left override") << QString::fromUtf8("invoice\u202Etxt.exe")
                                            << "invoice" + mark("U+202E") + "txt.exe";
    QTest::newRow("the four isolates") << QString::fromUtf8("a\u2066b\u2067c\u2068d\u2069")
                                       << "a" + mark("U+2066") + "b" + mark("U+2067") + "c" + mark("U+2068") + "d"
                                              + mark("U+2069");
    QTest::newRow("marks") << QString::fromUtf8("\u200Fx\u200E\u061C")
                           << mark("U+200F") + "x" + mark("U+200E") + mark("U+061C");
    QTest::newRow("embeddings and their end") << QString::fromUtf8("\u202A\u202B\u202C\u202D")
                                              << mark("U+202A") + mark("U+202B") + mark("U+202C") + mark("U+202D");
    QTest::newRow("zero-width space, word joiner, byte-order mark")
        << QString::fromUtf8("zero\u200Bwidth\u2060.t\uFEFFxt")
        << "zero" + mark("U+200B") + "width" + mark("U+2060") + ".t" + mark("U+FEFF") + "xt";
    QTest::newRow("noncharacters of the first plane")
        << "a" + QString(QChar(0xFFFE)) + "b" + QChar(0xFFFF) + QChar(0xFDD0) + QChar(0xFDEF) + ".txt"
        << "a" + mark("U+FFFE") + "b" + mark("U+FFFF") + mark("U+FDD0") + mark("U+FDEF") + ".txt";
    // U+1FFFE is stored as the pair D83F DFFE. Neither half is a hidden character by itself, so
    // the pair has to be joined before it is tested, and the escape shows the whole code point.
    QTest::newRow("noncharacters of the other planes, written as surrogate pairs")
        << QString::fromUcs4(U"x\U0001FFFEy\U0010FFFF") << "x" + mark("U+1FFFE") + "y" + mark("U+10FFFF");
    // These sit right at the edges of the ranges: FDCF and FDF0 around FDD0 to FDEF, FFFD and
    // 1FFFD just below a plane's last two code points, 20000 just after them.
    QTest::newRow("the characters beside the noncharacters stay")
        << QString::fromUcs4(U"\uFDCF\uFDF0\uFFFD\U0001FFFD\U00020000")
        << QString::fromUcs4(U"\uFDCF\uFDF0\uFFFD\U0001FFFD\U00020000");
    // Right-to-left letters and the joiners, which scripts shape with, stay.
    QTest::newRow("Hebrew and the joiners stay") << QString::fromUtf8("\u05E9\u05DC\u200D\u0915\u094D\u200C")
                                                 << QString::fromUtf8("\u05E9\u05DC\u200D\u0915\u094D\u200C");
}

void UiHelpersTest::visibleNameShowsEveryBidiControl() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(visibleName(name), shown);
    QCOMPARE(storedName(shown), name);  // what an editor commits unchanged
}

void UiHelpersTest::storedNameLeavesEveryOtherTextAlone_data() {
    QTest::addColumn<QString>("text");
    const auto mark = [](const char* code) { return QChar(0x27E8) + QLatin1String(code) + QChar(0x27E9); };
    // Well formed, but the letter A is not a hidden character, so visibleName could not have
    // written this escape.
    QTest::newRow("an escape of a letter") << "a" + mark("U+0041");
    QTest::newRow("an escape of a joiner") << "a" + mark("U+200D") + "b";
    // Reading stops at the small "e" after three digits, fewer than the four an escape needs.
    QTest::newRow("lower-case digits") << mark("U+202e");
    QTest::newRow("lower-case u") << mark("u+202E");
    // In the second check of the test an opening bracket follows where the closing one is
    // expected, so this piece is left as text and the real escape after it is still read.
    QTest::newRow("cut before its end") << "invoice" + QString(QChar(0x27E8)) + "U+202E";
    // More than four digits must not begin with a zero, since escapeOf pads to four and no
    // further.
    QTest::newRow("five digits") << QString(QChar(0x27E8)) + "U+0202E" + QChar(0x27E9);
    QTest::newRow("brackets alone") << QString(QChar(0x27E8)) + QChar(0x27E9);
    QTest::newRow("a noncharacter with a leading zero") << mark("U+01FFFE");
    // At most six digits are read; the seventh stands where the closing bracket should be, so the
    // text is no escape.
    QTest::newRow("seven digits") << mark("U+10FFFFF");
    QTest::newRow("beside the noncharacters") << mark("U+FDCF") + mark("U+FFFD") + mark("U+1FFFD");
}

void UiHelpersTest::storedNameLeavesEveryOtherTextAlone() {
    QFETCH(QString, text);
    QCOMPARE(storedName(text), text);
    // And next to a real escape, that one still goes back.
    const QString rlo = QString(QChar(0x27E8)) + "U+202E" + QChar(0x27E9);
    // The copies on both sides show that reading resumes exactly behind the closing bracket, with
    // no unit lost or repeated.
    QCOMPARE(storedName(text + rlo + text), text + QChar(0x202E) + text);
}

void UiHelpersTest::wrapTextKeepsWordsWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("wrapped");
    // "aaa bbb" takes 7, and 7 + 1 + 3 = 11 exceeds 10, so "ccc" starts a new line.
    QTest::newRow("two lines") << "aaa bbb ccc ddd" << 10 << "aaa bbb\nccc ddd";
    QTest::newRow("exactly the width") << "aaaa bbbbb" << 10 << "aaaa bbbbb";
    // Text that fits is returned before it is split into words, which is why its double blank
    // survives.
    QTest::newRow("fits unchanged, blanks kept") << "a  b" << 10 << "a  b";
    QTest::newRow("width zero") << "aaa bbb ccc ddd" << 0 << "aaa bbb ccc ddd";
    QTest::newRow("negative width") << "aaa bbb ccc ddd" << -3 << "aaa bbb ccc ddd";
    // 7 + 1 + 2 = 10 still fits, as a line may fill the width exactly.
    QTest::newRow("line filled to the width") << "aaa bbb cc ddd" << 10 << "aaa bbb cc\nddd";
    // The long word has 12 characters against a width of 5; it stands whole on its line, and "b"
    // cannot join it since 12 + 1 + 1 is more than 5.
    QTest::newRow("long word alone") << "a verylongword b" << 5 << "a\nverylongword\nb";
    // Once text is wrapped its blanks are no longer kept: empty parts are skipped and words are
    // joined by one blank.
    QTest::newRow("runs of blanks dropped") << "aaa    bbb   ccc" << 7 << "aaa bbb\nccc";
}

void UiHelpersTest::wrapTextKeepsWordsWhole() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, wrapped);
    QCOMPARE(wrapText(text, width), wrapped);
}

namespace {

// Must stay the plain form of the bold text used in the tests below, because they measure their
// widths on it.
const QString longPlain = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta");

// Uses the same conversion as elideHtml, so both sides elide the same plain text.
QString plainOf(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// Width that shows about `characters` characters of text and an ellipsis.
int widthFor(const QFontMetrics& metrics, const QString& text, int characters) {
    // The width depends on the font of the machine, so it is measured rather than fixed; the extra
    // pixel gives the text and its ellipsis a little room.
    return metrics.horizontalAdvance(text.left(characters) + QChar(0x2026)) + 1;
}

}  // namespace

void UiHelpersTest::elideHtmlShowsWhatThePlainElisionShows_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("characters");
    // "alpha beta " is 11 characters, so a cut near 14 falls three letters into the bold word.
    QTest::newRow("cut inside bold") << "alpha beta <b>gamma delta</b> epsilon zeta eta theta" << 14;
    QTest::newRow("cut before bold") << "alpha beta <b>gamma delta</b> epsilon zeta eta theta" << 6;
    // The last tag closes after 22 characters, so a cut near 30 lies in the tail, which is taken
    // from the elided plain text and escaped.
    QTest::newRow("cut after bold") << "alpha beta <b>gamma delta</b> epsilon zeta eta theta" << 30;
    QTest::newRow("two spans") << "<i>alpha</i> beta <b>gamma</b> delta epsilon zeta eta theta" << 20;
    // The bold run shows 11 characters but holds 15 in the html. Counting the entity as five would
    // start the tail four characters too late.
    QTest::newRow("entity before the cut") << "<b>Tom &amp; Jerry</b> and a long tail of many words" << 20;
    // With a cut at 5 the run is copied up to position 9, the end of "&amp;", so the entity is not
    // split.
    QTest::newRow("entity at the cut") << "<b>Tom &amp; Jerry and a long tail of many words</b>" << 5;
}

void UiHelpersTest::elideHtmlShowsWhatThePlainElisionShows() {
    QFETCH(QString, html);
    QFETCH(int, characters);
    const QFontMetrics metrics{QFont()};
    const QString plain = plainOf(html);
    const int width = widthFor(metrics, plain, characters);
    const QString expected = metrics.elidedText(plain, Qt::ElideRight, width);
    // If the text fitted, elideHtml would return the html untouched and the comparison would prove
    // nothing.
    QVERIFY2(expected != plain, "the fixture must not fit");
    const QString result = elideHtml(metrics, width, html);
    QCOMPARE(plainOf(result), expected);
}

void UiHelpersTest::elideHtmlBoldInTheMiddleKeepsBothTags() {
    const QFontMetrics metrics{QFont()};
    const QString html = QStringLiteral("alpha beta <b>gamma delta</b> epsilon zeta eta theta");
    const QString result = elideHtml(metrics, widthFor(metrics, longPlain, 14), html);
    QVERIFY2(result.startsWith(QStringLiteral("alpha beta <b>gam")), qPrintable(result));
    QVERIFY(result.contains(QStringLiteral("</b>")));
    // Behind the ellipsis the bold end tag is still copied, but no text: with a right elision the
    // resume point is the end of the plain text, here 45 + 14 - 15 + 1 = 45.
    const qsizetype dots = result.indexOf(QChar(0x2026));
    QVERIFY(dots > result.indexOf(QStringLiteral("<b>")));
    QVERIFY(dots < result.indexOf(QStringLiteral("</b>")));
    // Nothing but tags after the ellipsis.
    QCOMPARE(result.mid(dots + 1), QStringLiteral("</b>"));
}

void UiHelpersTest::elideHtmlCutBeforeTheBoldPartKeepsEmptyTags() {
    const QFontMetrics metrics{QFont()};
    const QString html = QStringLiteral("alpha beta <b>gamma delta</b> epsilon zeta eta theta");
    const QString result = elideHtml(metrics, widthFor(metrics, longPlain, 6), html);
    QVERIFY2(result.startsWith(QStringLiteral("alpha")), qPrintable(result));
    QVERIFY(result.indexOf(QChar(0x2026)) < result.indexOf(QStringLiteral("<b>")));
    // The bold run starts at character 11, past the cut, so its text is dropped while both tags
    // are still copied.
    QVERIFY(result.endsWith(QStringLiteral("<b></b>")));
}

void UiHelpersTest::elideHtmlWithoutMarkupIsThePlainElision() {
    const QFontMetrics metrics{QFont()};
    const int width = widthFor(metrics, longPlain, 12);
    // The result is escaped as well, but this text has no character that escaping changes, so the
    // two can be compared directly.
    QCOMPARE(elideHtml(metrics, width, longPlain), metrics.elidedText(longPlain, Qt::ElideRight, width));
}

void UiHelpersTest::elideHtmlThatFitsComesBackUnchanged() {
    const QFontMetrics metrics{QFont()};
    const QString html = QStringLiteral("alpha <b>beta</b>");
    // At 10000 pixels the elided text equals the plain one, and the html comes back as it was
    // given, tags included.
    QCOMPARE(elideHtml(metrics, 10000, html), html);
}

void UiHelpersTest::elideHtmlNeverTurnsEscapedTextIntoMarkup_data() {
    QTest::addColumn<QString>("html");
    // The plain form holds a real "<img src=x>", but the html has no tag to match, so the result
    // is the elided plain text and must be escaped.
    QTest::newRow("no tags, entities only") << "a &lt;img src=x&gt; name with a long tail of words";
    // The bold tag leads through the tag loop instead, and the escaped tag lies in the tail behind
    // it.
    QTest::newRow("escaped tag in the tail") << "<b>x</b> a &lt;img src=x&gt; name with a long tail of words";
    QTest::newRow("ampersand, no markup") << "Tom & Jerry and a long tail of many many words";
}

void UiHelpersTest::elideHtmlNeverTurnsEscapedTextIntoMarkup() {
    QFETCH(QString, html);
    const QFontMetrics metrics{QFont()};
    const QString plain = plainOf(html);
    // 16 characters reach past the whole "<img src=x>" in both rows that have one, so it is in the
    // part that stays visible.
    const int width = widthFor(metrics, plain, 16);
    const QString result = elideHtml(metrics, width, html);
    QVERIFY2(!result.contains(QStringLiteral("<img")), qPrintable(result));
    // Also fails on text escaped twice, which would show "&lt;" to the user.
    QCOMPARE(plainOf(result), metrics.elidedText(plain, Qt::ElideRight, width));
}

void UiHelpersTest::openInFileManagerShowsTheDirectory() {
    UrlRecorder recorder;
    // From here on file URLs go to the recorder instead of a real file manager; the slot is given
    // by name.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    openInFileManager(platform::joinPath(disk.path(), "docs"));
    openInFileManager(platform::joinPath(disk.path(), "docs/a.txt"));
    // A path that does not exist is no directory, so its parent is opened, just as for a file.
    openInFileManager(platform::joinPath(disk.path(), "docs/not-there.txt"));
    // The handler must be removed while the recorder still lives. No check stands between setting
    // and unsetting it, as an early return would skip this line.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const QUrl docs = QUrl::fromLocalFile(QDir(platform::joinPath(disk.path(), "docs")).absolutePath());
    QCOMPARE(recorder.urls, (QList<QUrl>{docs, docs, docs}));
}

void UiHelpersTest::aDialogIsWidenedToItsTitleOnlyWhenNarrower_data() {
    QTest::addColumn<int>("fixed");  // 0: sized by its content
    QTest::addColumn<bool>("widened");
    QTest::newRow("sized by a short content") << 0 << true;
    // A fixed width does not protect the dialog: one narrower than its title is expected to grow.
    QTest::newRow("fixed narrower than the title") << 120 << true;
    QTest::newRow("fixed wider than the title") << 900 << false;
}

void UiHelpersTest::aDialogIsWidenedToItsTitleOnlyWhenNarrower() {
    QFETCH(int, fixed);
    QFETCH(bool, widened);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Extraction options"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QCheckBox(QStringLiteral("x")));
    // Set before fitWidthToTitle, which has to find the fixed width already in place.
    if (fixed != 0) dialog.setFixedWidth(fixed);
    const int need = titleBarWidth(dialog.windowTitle());
    // The title bar needs more room than the title's text alone.
    QVERIFY(need > QFontMetrics(dialog.font()).horizontalAdvance(dialog.windowTitle()));
    fitWidthToTitle(&dialog);
    dialog.show();
    // The width is read only once the window is on screen, when the layout has settled it.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (widened) QCOMPARE(dialog.width(), need);
    else QCOMPARE(dialog.width(), fixed);
    // A dialog that was fixed must still be fixed after it was widened, so its two limits have to
    // move together.
    if (fixed != 0) QCOMPARE(dialog.minimumWidth(), dialog.maximumWidth());
}

// Starts a full application with a GUI, which the font metrics, the dialog and the desktop
// services need.
QTEST_MAIN(UiHelpersTest)
#include "UiHelpers_test.moc"
