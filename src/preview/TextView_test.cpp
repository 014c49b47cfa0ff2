// The text view as a user meets it: decoding, the load messages (with the memory
// refusal), the side panel's stored width, the line kept per file, the file list,
// the Escape order, Alt+Z, theme changes and the stale rule after a core reset.
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStringDecoder>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "core/AppSettings.h"
#include "core/Application.h"
#include "core/UiHelpers.h"
#include "platform/AvailableMemory.h"
#include "platform/LocalCodePage.h"
#include "preview/CodeEdit.h"
#include "preview/OpenPreview.h"
#include "preview/PreviewSession.h"
#include "preview/SyntaxModeSelector.h"
#include "preview/TextMemoryCost.h"
#include "preview/TextView.h"
#include "preview/TextViewDecode.h"
#include "preview/TextViewFixture_test.h"
#include "testsupport/PreviewRun.h"

namespace {

// For 1000 lines this gives 8893 bytes: 6 for "line " and the line end on each, plus 2893 digits.
// The memory rows below rely on that size.
QByteArray numberedLines(int count) {
  QByteArray text;
  for (int i = 1; i <= count; ++i) text += "line " + QByteArray::number(i) + "\n";
  return text;
}

// Lines of 200 characters, each with an umlaut: too few of the bytes are
// malformed for any share of them to tell an 8-bit text from UTF-8.
QByteArray utf8LongLines(int count) {
  QByteArray text;
  // The word and its space are 8 characters and the filler 192. In Latin-1 the umlaut is then one
  // bad byte in 201 with the line end, under 1 in 100.
  for (int i = 0; i < count; ++i) text += "M\xC3\xBCnchen " + QByteArray(192, 'x') + "\n";
  return text;
}

// Goes through QString so that each two-byte umlaut becomes the single byte 0xFC, which is
// malformed as UTF-8 before an "n".
QByteArray latin1LongLines(int count) { return QString::fromUtf8(utf8LongLines(count)).toLatin1(); }

// A legacy text: `first` once, then `line` on each of `count` lines.
QByteArray legacyText(const QByteArray& first, const QByteArray& line, int count) {
  QByteArray text = first + "\n";
  for (int i = 0; i < count; ++i) text += line + "\n";
  return text;
}

// Takes the expected text from the local code page of the machine, so the rows that use it do not
// depend on which one is set.
QString readLocally(const QByteArray& bytes) { return QStringDecoder(localEightBitEncoding().constData()).decode(bytes); }

// Windows-1252 with "CAF\xC3\x89" by chance in its first line (UTF-8's "É"), then
// lines of é and è; German with „GRÜß“, whose "ß“" is a well-formed pair.
QByteArray windows1252Cafe() {
  // Six accented letters in the 48 units of each repeated line are malformed as UTF-8, about 1 in
  // 8, which far outweighs the one chance pair at the top.
  return legacyText("CAF\xC3\x89", "Le caf\xE9 de l'\xE9t\xE9 est tr\xE8s \xE9l\xE9gant, n'est-ce pas", 200);
}
QByteArray germanGruss() {
  // The literal is split after \xDF because a hex escape would take the following "e" as another
  // digit.
  return legacyText("\x84GR\xDC\xDF\x93", "F\xFCr die Stra\xDF" "e: sch\xF6ne Gr\xFC\xDF" "e aus M\xFCnchen", 200);
}
// Half-width katakana (a chance pair) and kanji in Shift-JIS; Chinese in GBK, where
// "\xCE\xAA" is a chance pair.
QByteArray shiftJisText() {
  return legacyText("\xC3\xBD\xC4", "\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x65\x83\x4C\x83\x58\x83\x67\x82\xC5\x82\xB7\x81\x42", 50);
}
QByteArray gbkText() { return legacyText("", "\xCE\xD2\xC3\xC7\xCE\xAA\xC8\xCB\xC3\xF1\xB7\xFE\xCE\xF1\xA1\xA3", 50); }

// 500 lines of 4,000 characters (none cut into pieces) and the empty block after
// the last line end: 2 MB, where the window's own memory no longer hides the rest.
QByteArray wideText() {
  // Built once and kept, since the container, the table and the checks each ask for it.
  static const QByteArray text = [] {
    QByteArray lines;
    for (int i = 0; i < 500; ++i) lines += QByteArray(4000, char('a' + i % 26)) + "\n";
    return lines;
  }();
  return text;
}

// Must name the same format, scope, organisation and application as the view's own settings, or
// the tests would read and write another file. The caller owns the object.
QSettings* settingsStore() {
  return new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Stowbox"), QStringLiteral("Stowbox"));
}

// Call it before the view is made, because the view's restored width and visibility come from
// these keys.
void storeSidePanel(bool visible, int width) {
  std::unique_ptr<QSettings> settings(settingsStore());
  settings->setValue("TextView/sidePanelVisible", visible);
  settings->setValue("TextView/sidePanelWidth", width);
  settings->sync();
}

int storedWidth() {
  std::unique_ptr<QSettings> settings(settingsStore());
  return settings->value("TextView/sidePanelWidth").toInt();
}

// The start is a position in the list of names, not a node id.
PreviewSession* sessionOf(const QStringList& names, int start) {
  QList<quint64> ids;
  for (const QString& name : names) ids << textviewtest::idOf(name);
  return new PreviewSession(ids, start);
}

void showAndWait(QWidget* window) {
  window->show();
  // A failed QVERIFY returns from this helper alone: the failure is recorded, but the calling test
  // goes on.
  QVERIFY(QTest::qWaitForWindowExposed(window));
}

}  // namespace

// Qt Test runs the slots in the order they are declared, and they share one container and one
// settings file. A test that depends on the panel's state therefore stores it first, and the test
// that resets the core has to stay last.
class TextViewTest : public QObject, protected PreviewRun {
  Q_OBJECT

private slots:
  void initTestCase() {
    startRun();
    // Later tests count on these contents: 1000 numbered lines to scroll through, a file of no
    // bytes, and one holding nothing but a byte-order mark.
    QVERIFY(textviewtest::openContainer(dir.path(), "texts",
                                        {{"notes.txt", numberedLines(1000)},
                                         {"other.txt", "other file\n"},
                                         {"empty.txt", QByteArray()},
                                         {"bom.txt", "\xEF\xBB\xBF"},
                                         {"code.cpp", "int main() { return 0; }\n"},
                                         {"wide.txt", wideText()}}));
  }
  void cleanupTestCase() {
    endRun();
  }

  void decodeText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // A null QString compares equal to an empty one, so the text column alone could not tell them
    // apart.
    QTest::addColumn<bool>("null");
    QTest::newRow("the byte-order mark is dropped") << QByteArray("\xEF\xBB\xBF" "abc") << "abc" << false;
    QTest::newRow("the byte-order mark alone gives nothing") << QByteArray("\xEF\xBB\xBF") << QString() << true;
    // 98 letters and 2 bad bytes make 100 units. Two in a hundred is too many for UTF-8, while the
    // rows below show that one in a hundred can still pass.
    QTest::newRow("2 replacements in 100 units: the local code page")
        << QByteArray(98, 'a') + "\xFF\xFF" << QString(98, 'a') + QString::fromUtf8("ÿÿ") << false;
    // The share is just 1 in 100 here, but without a mark or a well-formed multi-byte sequence
    // nothing speaks for UTF-8.
    QTest::newRow("one malformed byte and no multi-byte sequence: the local code page")
        << QByteArray(99, 'a') + "\xFF" << QString(99, 'a') + QString::fromUtf8("ÿ") << false;
    QTest::newRow("Latin-1 with an umlaut in each long line: the local code page")
        << latin1LongLines(50) << QString::fromUtf8(utf8LongLines(50)) << false;
    // Four lines of 3 units and one of 8 make the 20. At 1 bad unit in 5, the valid umlaut does
    // not save the text as UTF-8, so its two bytes are read singly.
    QTest::newRow("4 bad bytes in 20 units of short lines, with a multi-byte sequence: the local code page")
        << QByteArray("a\xFF\nb\xFE\nc\xFF\nd\xFF\nM\xC3\xBCnchen\n")
        << QString::fromUtf8("aÿ\nbþ\ncÿ\ndÿ\nMÃ¼nchen\n") << false;
    // Where the bad byte stands does not matter: the sequence that speaks for UTF-8 comes at the
    // very end.
    QTest::newRow("a bad byte before the first multi-byte sequence, 1 in 205 units: UTF-8")
        << QByteArray("\xFC ") + QByteArray(200, 'x') + " \xE2\x82\xAC"
        << QString::fromUtf8("\uFFFD ") + QString(200, 'x') + QString::fromUtf8(" €") << false;
    // 98 letters, the é and one replacement make 100 units. With the next row it marks the limit:
    // one replacement in 100 is kept, two are not.
    QTest::newRow("1 replacement in 100 units with a multi-byte sequence: UTF-8")
        << QByteArray(98, 'a') + "\xC3\xA9\xFF" << QString(98, 'a') + QString::fromUtf8("é\uFFFD") << false;
    QTest::newRow("2 replacements in 100 units with a multi-byte sequence: the local code page")
        << QByteArray(97, 'a') + "\xC3\xA9\xFF\xFF" << QString(97, 'a') + QString::fromUtf8("Ã©ÿÿ") << false;
    // Two replacement characters in 92 units exceed 1 in 100. Once decoded, they look the same as
    // those the decoder puts in for bad bytes.
    QTest::newRow("U+FFFD written in valid UTF-8 counts as a replacement")
        << QByteArray(90, 'a') + "\xEF\xBF\xBD\xEF\xBF\xBD" << QString(90, 'a') + QString::fromUtf8("ï¿½ï¿½") << false;
    QTest::newRow("Windows-1252 with one chance \"CAFÉ\" in UTF-8: the local code page")
        << windows1252Cafe() << readLocally(windows1252Cafe()) << false;
    QTest::newRow("German with one chance pair in „GRÜß“: the local code page")
        << germanGruss() << readLocally(germanGruss()) << false;
    QTest::newRow("Shift-JIS with a chance pair in its katakana: the local code page")
        << shiftJisText() << readLocally(shiftJisText()) << false;
    QTest::newRow("GBK with a chance pair in its characters: the local code page")
        << gbkText() << readLocally(gbkText()) << false;
    QTest::newRow("pure ASCII") << QByteArray("plain ASCII\nsecond line") << "plain ASCII\nsecond line" << false;
    // 0xC0 cannot begin a well-formed sequence, so the pair counts as bad bytes and must not pass
    // as evidence for UTF-8.
    QTest::newRow("an overlong form is malformed, not multi-byte: the local code page")
        << QByteArray("\xC0\xAF") << QString::fromUtf8("À¯") << false;
    // Behind the UTF-8 mark the share of U+FFFD alone decides, as without one.
    QTest::newRow("Windows-1252 behind the UTF-8 mark: the local code page")
        << "\xEF\xBB\xBF" + windows1252Cafe() << readLocally(windows1252Cafe()) << false;
    QTest::newRow("behind the UTF-8 mark, 1 replacement in 7 units: the local code page")
        << QByteArray("\xEF\xBB\xBF" "M\xFCnchen") << QString::fromUtf8("München") << false;
    QTest::newRow("behind the UTF-8 mark, 2 replacements in 100 units: the local code page")
        << "\xEF\xBB\xBF" + QByteArray(98, 'a') + "\xFF\xFF" << QString(98, 'a') + QString::fromUtf8("ÿÿ") << false;
    // The same bytes without the mark go to the local code page in an earlier row. The mark stands
    // in for the missing multi-byte sequence.
    QTest::newRow("behind the UTF-8 mark, 1 replacement in 100 units and no multi-byte sequence: UTF-8")
        << "\xEF\xBB\xBF" + QByteArray(99, 'a') + "\xFF" << QString(99, 'a') + QString::fromUtf8("\uFFFD") << false;
    // After the mark, C3 A9 would be é in UTF-8; as one little-endian unit it is U+A9C3.
    QTest::newRow("the UTF-16 LE mark wins over bytes that read as UTF-8")
        << QByteArray("\xFF\xFE\xC3\xA9", 4) << QString(QChar(0xA9C3)) << false;
    QTest::newRow("CR LF and lone CR become LF") << QByteArray("a\r\nb\rc\n") << "a\nb\nc\n" << false;
    QTest::newRow("Windows-1252 quotes") << QByteArray("\x93q\x94") << QString::fromUtf8("“q”") << false;
    QTest::newRow("valid UTF-8 stays") << QByteArray("caf\xC3\xA9") << QString::fromUtf8("café") << false;
    // The length is given because the text holds zero bytes, where a plain C string would end. Two
    // bytes of mark and five units make 12; CR LF then becomes one LF.
    QTest::newRow("UTF-16 LE by its mark")
        << QByteArray("\xFF\xFE" "E\0n\0\xE9\0\r\0\n\0", 12) << QString::fromUtf8("Ené\n") << false;
    // Ends in a lone CR, so line ends are shown to be converted after decoding in this byte order
    // too.
    QTest::newRow("UTF-16 BE by its mark")
        << QByteArray("\xFE\xFF" "\0E\0n\0\xE9\0\r", 10) << QString::fromUtf8("Ené\n") << false;
    // The first two bytes are also the UTF-16 LE mark, so the longer mark has to be tried first.
    // The emoji lies beyond U+FFFF and takes two units in a QString.
    QTest::newRow("UTF-32 LE by its mark, which starts as UTF-16 LE's")
        << QByteArray("\xFF\xFE\0\0" "E\0\0\0" "\x00\xF6\x01\0", 12) << QString::fromUtf8("E\U0001F600") << false;
    QTest::newRow("UTF-32 BE by its mark")
        << QByteArray("\0\0\xFE\xFF" "\0\0\0E" "\0\x01\xF6\x00", 12) << QString::fromUtf8("E\U0001F600") << false;
    QTest::newRow("a UTF-32 mark alone gives nothing") << QByteArray("\xFF\xFE\0\0", 4) << QString() << true;
    // The zero bytes are valid UTF-8 and stay in the text as characters, so four bytes give four
    // units.
    QTest::newRow("UTF-16 without a mark decodes as UTF-8, as before")
        << QByteArray("E\0n\0", 4) << QString::fromLatin1("E\0n\0", 4) << false;
  }
  void decodeText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, null);
    // The leading :: is needed because this test slot has the same name and hides the free
    // function.
    const QString decoded = ::decodeText(bytes);
    QCOMPARE(decoded, text);
    QCOMPARE(decoded.isNull(), null);
  }

  void loadMessages_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint64>("memory");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("loaded");
    // Zero is the table's sign for no memory figure: loadMessages then sets no probe.
    const quint64 unknown = 0;
    QTest::newRow("no node id") << QString() << unknown << "File is not available." << false;
    // The store's first record says why, as it stands.
    QTest::newRow("a node that does not exist")
        << "missing" << unknown
        << "File could not be read.\nSpecified node 987654321 does not exist in the container" << false;
    QTest::newRow("an empty file") << "empty.txt" << unknown << "File is empty." << false;
    QTest::newRow("the byte-order mark alone is loaded") << "bom.txt" << unknown << QString() << true;
    // One byte below the cost, so the file is refused. The 1001 blocks are 1000 lines and the
    // empty block after the last line end.
    QTest::newRow("too little memory for the text's bytes and lines")
        << "notes.txt" << textMemoryCost(8893, 1001) - 1 << "There is not enough memory to show this file: opening it takes at least " + formatSize(textMemoryCost(8893, 1001)) + "."
        << false;
    // Memory equal to the cost is enough. The text has 11 bytes and 2 blocks, the second one
    // empty.
    QTest::newRow("just enough memory") << "other.txt" << textMemoryCost(11, 2) << "other file\n" << true;
    // Long lines cost little beside their bytes: a text that sixteen times its
    // size would have refused opens once the estimate says it fits.
    QTest::newRow("a text of long lines the estimate fits")
        << "wide.txt" << textOpenCost(textviewtest::idOf("wide.txt"), quint64(wideText().size()))
        << QString::fromLatin1(wideText()) << true;
  }
  void loadMessages() {
    QFETCH(QString, name);
    QFETCH(quint64, memory);
    QFETCH(QString, shown);
    QFETCH(bool, loaded);
    // Confirms the size the table's cost was worked out from, so that a changed notes.txt fails
    // here and not in the message.
    if (name == "notes.txt") QCOMPARE(core->veltra()->size(textviewtest::idOf(name)), quint64(8893));
    // Sixteen times 2,000,500 bytes is about 32 MB. The row proves something only if its memory
    // lies below that.
    if (name == "wide.txt") QVERIFY(memory < 16 * quint64(wideText().size()));
    // The probe has to be in place before the view is made, since the constructor loads the file.
    // It is taken off right after, so that later views do not see this figure.
    setAvailableMemoryProbe(memory ? std::function<quint64()>([memory] { return memory; }) : nullptr);
    // 987654321 must match the number in the expected message, which names the id that was asked
    // for.
    const quint64 id = name.isEmpty() ? 0 : name == "missing" ? 987654321 : textviewtest::idOf(name);
    TextView view(id, nullptr);
    setAvailableMemoryProbe(nullptr);
    // A message is said beside the editor, never put into it as the file's text.
    QCOMPARE(loaded ? view.editor()->toPlainText() : view.message(), shown);
    // A file with nothing but a mark also shows an empty editor, so isLoaded below is what tells
    // it from a refused one.
    if (!loaded) QVERIFY(view.editor()->toPlainText().isEmpty());
    if (loaded) QVERIFY(view.message().isEmpty());
    QCOMPARE(view.isLoaded(), loaded);
    QCOMPARE(view.findButton()->isEnabled(), loaded);
    QCOMPARE(view.wordWrapButton()->isEnabled(), loaded);
    QCOMPARE(view.syntaxButton()->isEnabled(), loaded);
    // The panel can be opened whatever became of the file, so its button is left out of the loaded
    // rule above.
    QVERIFY(view.sidePanelToggle()->isEnabled());
    QVERIFY(view.currentDefinition().isEmpty());
    QVERIFY(view.noteLabel()->isHidden());
  }

  void theSystemReportsAvailableMemory() {
#if defined(Q_OS_LINUX) || defined(Q_OS_WIN)
    QVERIFY(availableMemoryBytes() > 0);
#endif
  }

  void aLoadDetectsTheDefinitionAndPutsTheCaretAtTheStart() {
    TextView view(textviewtest::idOf("code.cpp"), nullptr);
    // Compared with the repository's own answer, so the test does not depend on how the definition
    // is named.
    QCOMPARE(view.detectedDefinition(), syntaxRepository().definitionForFileName("code.cpp").name());
    QVERIFY(!view.currentDefinition().isEmpty());
    QCOMPARE(view.editor()->textCursor().position(), 0);
    QCOMPARE(view.windowTitle(), QString("code.cpp"));
  }

  void storedWidthsBelowTheMinimumAreRaised_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("used");
    QTest::newRow("50 is used as 160") << 50 << 160;
    QTest::newRow("300 stays") << 300 << 300;
  }
  void storedWidthsBelowTheMinimumAreRaised() {
    QFETCH(int, stored);
    QFETCH(int, used);
    // Stored before the view exists, because the constructor restores it.
    storeSidePanel(true, stored);
    TextView view(textviewtest::idOf("other.txt"), sessionOf({"notes.txt", "other.txt"}, 1));
    QCOMPARE(view.sidePanelWidth(), used);
    QVERIFY(view.isSidePanelVisible());
    QVERIFY(view.sidePanelToggle()->isChecked());
    // The splitter has real sizes to compare once the window is laid out; until then just the
    // remembered width can be checked.
    showAndWait(&view);
    QCOMPARE(view.splitter()->sizes().first(), used);
  }

  // The view starts with 300 and is hidden; 333 is then stored behind its back. If the resize or
  // the view's end wrote a width, 300 would come back. The second view restores 333 and writes it
  // again when its panel is shown.
  void theWidthIsWrittenOnlyWhileThePanelIsShown() {
    storeSidePanel(true, 300);
    {
      TextView view(textviewtest::idOf("other.txt"), nullptr);
      showAndWait(&view);
      view.sidePanelToggle()->toggle();  // hidden, and saved
      QVERIFY(!view.sidePanel()->isVisible());
      {
        std::unique_ptr<QSettings> store(settingsStore());
        store->setValue("TextView/sidePanelWidth", 333);
        store->sync();
      }
      view.resize(view.width() - 50, view.height());
    }
    QCOMPARE(storedWidth(), 333);
    {
      std::unique_ptr<QSettings> store(settingsStore());
      QCOMPARE(store->value("TextView/sidePanelVisible").toBool(), false);
    }
    {
      TextView view(textviewtest::idOf("other.txt"), nullptr);
      showAndWait(&view);
      view.sidePanelToggle()->toggle();  // shown: the width goes with it
      QVERIFY(view.sidePanel()->isVisible());
    }
    QCOMPARE(storedWidth(), 333);
    std::unique_ptr<QSettings> store(settingsStore());
    QCOMPARE(store->value("TextView/sidePanelVisible").toBool(), true);
  }

  void theFileListHoldsTheSessionWithNamesAndToolTips() {
    TextView view(textviewtest::idOf("other.txt"), sessionOf({"notes.txt", "other.txt", "code.cpp"}, 1));
    QStandardItemModel* model = view.fileListModel();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->index(0, 0).data().toString(), QString("notes.txt"));
    // The role is the one the view keeps the node id under; its constant is private to the view's
    // source, so the number is repeated here.
    QCOMPARE(model->index(1, 0).data(Qt::UserRole + 10).toULongLong(), textviewtest::idOf("other.txt"));
    // The 8893 bytes of notes.txt are shown as 9 KB. The time after that varies with the run and
    // is not compared.
    QVERIFY(model->index(0, 0).data(Qt::ToolTipRole).toString().startsWith("9 KB, modified "));
    QCOMPARE(model->index(2, 0).data(Qt::SizeHintRole).toSize(), QSize(160, 24));
    QCOMPARE(view.fileList()->currentIndex().row(), 1);
    QVERIFY(!(model->item(0)->flags() & Qt::ItemIsEditable));

    // With no session the list stays empty, yet the file itself loads as usual.
    TextView alone(textviewtest::idOf("other.txt"), nullptr);
    QCOMPARE(alone.fileListModel()->rowCount(), 0);
    QVERIFY(alone.isLoaded());
  }

  void theLineLeftIsRestoredWhenComingBack_data() {
    QTest::addColumn<bool>("shown");
    QTest::newRow("window shown") << true;
    QTest::newRow("window hidden while switching (queued tries)") << false;
  }
  void theLineLeftIsRestoredWhenComingBack() {
    QFETCH(bool, shown);
    // Starts with the panel hidden, so a state stored by an earlier test cannot alter the layout.
    storeSidePanel(false, 220);
    auto* session = sessionOf({"notes.txt", "other.txt"}, 0);
    TextView view(textviewtest::idOf("notes.txt"), session);
    showAndWait(&view);
    view.editor()->verticalScrollBar()->setValue(119);
    QCOMPARE(view.firstVisibleLine(), 120);
    // A hidden window may not be laid out when the file returns, so the position has to be reached
    // by later tries.
    if (!shown) view.hide();

    view.openFile(textviewtest::idOf("other.txt"));
    QCOMPARE(session->currentIndex(), 1);
    QCOMPARE(view.editor()->toPlainText(), QString("other file\n"));
    view.openFile(textviewtest::idOf("notes.txt"));
    QCOMPARE(session->currentIndex(), 0);
    QCOMPARE(view.fileList()->currentIndex().row(), 0);
    // The caret goes to the start of the line that was at the top, so it is right even before the
    // scrolling has happened.
    QCOMPARE(view.editor()->textCursor().blockNumber(), 119);
    QCOMPARE(view.editor()->textCursor().positionInBlock(), 0);
    if (!shown) showAndWait(&view);
    // Waits for the value, because the scroll position may be set from the event loop after the
    // window is shown again.
    QTRY_COMPARE(view.editor()->verticalScrollBar()->value(), 119);
    QCOMPARE(view.firstVisibleLine(), 120);
  }

  void clickingTheCurrentRowDoesNothing() {
    TextView view(textviewtest::idOf("notes.txt"), sessionOf({"notes.txt", "other.txt"}, 0));
    showAndWait(&view);
    view.editor()->verticalScrollBar()->setValue(40);
    // The caret is put on block 45 while the view starts at 40. A reload would move it to the
    // start of the top line, so the two numbers must differ.
    QTextCursor caret(view.editor()->document()->findBlockByNumber(45));
    view.editor()->setTextCursor(caret);
    const QModelIndex current = view.fileListModel()->index(0, 0);
    // Both signals lead to openFile, and one user action can send both, so each must leave the
    // open file alone.
    emit view.fileList()->clicked(current);
    emit view.fileList()->activated(current);
    QCOMPARE(view.editor()->textCursor().blockNumber(), 45);
    QCOMPARE(view.editor()->verticalScrollBar()->value(), 40);

    emit view.fileList()->clicked(view.fileListModel()->index(1, 0));
    QCOMPARE(view.currentNodeId(), textviewtest::idOf("other.txt"));
    QCOMPARE(view.windowTitle(), QString("other.txt"));
  }

  // Three presses each take away one layer, and after each one the layers beneath must still be
  // there. The second goes to the find field, where the user would be typing.
  void escapeClosesThePopupThenTheFindBarThenTheWindow() {
    TextView view(textviewtest::idOf("notes.txt"), nullptr);
    showAndWait(&view);
    view.openFindBar();
    view.showSyntaxPopup();
    QVERIFY(view.syntaxPopup()->isVisible());
    QTest::keyClick(&view, Qt::Key_Escape);
    QVERIFY(!view.syntaxPopup()->isVisible());
    QVERIFY(view.findBar()->isVisible());
    QVERIFY(view.isVisible());
    QTest::keyClick(view.findField(), Qt::Key_Escape);
    QVERIFY(!view.findBar()->isVisible());
    QVERIFY(view.isVisible());
    QTest::keyClick(&view, Qt::Key_Escape);
    QVERIFY(!view.isVisible());
  }

  void altZTogglesWordWrapOnlyWhileEnabled_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("a loaded file") << "notes.txt" << true;
    QTest::newRow("a load message") << "empty.txt" << false;
  }
  void altZTogglesWordWrapOnlyWhileEnabled() {
    QFETCH(QString, name);
    QFETCH(bool, wraps);
    TextView view(textviewtest::idOf(name), nullptr);
    showAndWait(&view);
    // A shortcut works in the active window, so being exposed is not enough here.
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QTest::keyClick(view.editor(), Qt::Key_Z, Qt::AltModifier);
    // For the empty file the button is disabled, so the key must neither check it nor change the
    // wrap mode.
    QCOMPARE(view.wordWrapButton()->isChecked(), wraps);
    QCOMPARE(view.editor()->lineWrapMode(), wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  }

  void aThemeChangeRecoloursEditorAndNote() {
    auto* app = qobject_cast<Application*>(QCoreApplication::instance());
    QVERIFY(app);
    // Set outright, so the test does not start from the desktop's own scheme.
    app->setColorScheme(Application::ColorScheme::Light);
    TextView view(textviewtest::idOf("notes.txt"), nullptr);
    const syntax::Theme light = syntaxRepository().defaultTheme(syntax::Repository::LightTheme);
    const syntax::Theme dark = syntaxRepository().defaultTheme(syntax::Repository::DarkTheme);
    QCOMPARE(view.editor()->palette().color(QPalette::Base).rgba(), light.editorColor(syntax::Theme::BackgroundColor));
    QVERIFY(view.noteLabel()->styleSheet().contains(AppSettings::secondaryTextColor().name()));

    app->setColorScheme(Application::ColorScheme::Dark);
    // Retried, because the change may reach the editor through the event loop; the checks after it
    // rely on this wait.
    QTRY_COMPARE(view.editor()->palette().color(QPalette::Base).rgba(), dark.editorColor(syntax::Theme::BackgroundColor));
    QVERIFY(isDarkPalette());
    QVERIFY(view.noteLabel()->styleSheet().contains(QColor(Qt::gray).name()));

    app->setColorScheme(Application::ColorScheme::Light);
    QTRY_COMPARE(view.editor()->palette().color(QPalette::Base).rgba(), light.editorColor(syntax::Theme::BackgroundColor));
    QVERIFY(view.noteLabel()->styleSheet().contains(QColor("#6F6F6F").name()));
  }

  // Last: it resets the core.
  void afterAResetTheListIsDisabledAndNoIdIsReadAgain() {
    // Both ids are looked up while the core still has the container; after the reset the names
    // could not be resolved.
    const quint64 notes = textviewtest::idOf("notes.txt");
    const quint64 other = textviewtest::idOf("other.txt");
    TextView view(notes, sessionOf({"notes.txt", "other.txt"}, 0));
    QVERIFY(view.fileList()->isEnabled());
    core->reset();
    QVERIFY(!view.fileList()->isEnabled());
    // The request must be ignored: the current id stays, and the text already loaded remains
    // readable because the editor holds it.
    view.openFile(other);
    QCOMPARE(view.currentNodeId(), notes);
    QVERIFY(view.editor()->toPlainText().startsWith("line 1\n"));
    QVERIFY(view.isLoaded());
  }
};

// The theme signal belongs to the application object, so it replaces the plain
// QApplication that QTEST_MAIN would make.
int main(int argc, char** argv) {
  // Made before the test object, since widgets need an application to exist. The theme test casts
  // the instance to this class and fails on any other.
  Application application(argc, argv);
  TextViewTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "TextView_test.moc"
