// The code editor as a user meets it: gutter widths, one number per line also when
// a line wraps, gutter clicks selecting the whole line, the highlights a theme
// gives or leaves out, and colouring that follows the view.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "preview/CodeEdit.h"
#include "preview/syntax/Repository.h"

namespace {

// Joined without a trailing newline, so the document gets exactly count blocks: lines(9) makes 9,
// not 10 with an empty one at the end.
QString lines(int count) {
  QStringList list;
  for (int i = 0; i < count; ++i) list << QString("line %1").arg(i + 1);
  return list.join('\n');
}

// The only editor colour given is LineNumbers, so each other colour the editor asks for has to
// come from its fallback. When the file cannot be written a default Theme is returned, and the
// caller checks isValid() before it relies on the result.
syntax::Theme sparseTheme(const QTemporaryDir& dir) {
  const QString path = dir.filePath("sparse.json");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return syntax::Theme();
  file.write("{\"name\": \"Sparse\", \"editor\": {\"LineNumbers\": \"#000000\"}}");
  // Closed before the theme is loaded: QFile buffers what it writes, and fromFile opens the path
  // anew.
  file.close();
  return syntax::Theme::fromFile(path);
}

// Rows of the gutter image that hold any pixel other than the background.
QList<int> inkedRows(const QImage& image, QColor background) {
  QList<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // QColor built from a QRgb drops the alpha, so the background passed in has to be opaque to
      // compare equal.
      if (QColor(image.pixel(x, y)) != background) {
        rows << y;
        // One differing pixel is enough: each row is listed once, and the list stays in ascending
        // order, so first() and last() are the topmost and bottommost inked rows.
        break;
      }
    }
  }
  return rows;
}

// The foreground colour of one position of one block, or 0.
QRgb colourAt(const CodeEdit& editor, int blockNumber, int position) {
  // Reads the formats laid over the block's layout, not the character formats of the document, as
  // that is where the highlighter puts its colours.
  const QTextBlock block = editor.document()->findBlockByNumber(blockNumber);
  for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
    // A range is half open: start 3 with length 2 covers positions 3 and 4. The first range with a
    // foreground that covers the position decides.
    if (position >= range.start && position < range.start + range.length &&
        range.format.hasProperty(QTextFormat::ForegroundBrush))
      return range.format.foreground().color().rgba();
  }
  // Cannot be mistaken for a real colour: an opaque one, black included, has an alpha of 255 and
  // so is not 0.
  return 0;
}

// 3000 lines of C++: a construct opened on the first line and closed on line 2000,
// code after it.
QString openedSource(const QString& opener = QStringLiteral("/* opened here"),
                     const QString& filler = QStringLiteral("int inside%1;"),
                     const QString& closer = QStringLiteral("*/ int closed;")) {
  // Block numbers equal the loop numbers: the opener is block 0, the filler blocks 1 to 1999, the
  // closer block 2000 and the code after it blocks 2001 to 2999.
  QStringList list{opener};
  for (int i = 1; i < 2000; ++i) list << filler.arg(i);
  list << closer;
  for (int i = 2001; i < 3000; ++i) list << QStringLiteral("int after%1;").arg(i);
  return list.join('\n');
}

// The scroll bar of a plain text edit counts rows, so its value is a block number only while no
// line wraps; the generated lines are short enough. repaint() paints at once instead of queueing,
// so colouring done for the new view is there when the caller looks.
void showAt(CodeEdit& editor, int line) {
  editor.verticalScrollBar()->setValue(line);
  editor.viewport()->repaint();
}

}  // namespace

// Every test makes its own editor, so no text, theme or selection passes from one to the next;
// only the repository, which hands out themes and definitions, is shared.
class CodeEditTest : public QObject {
  Q_OBJECT
  syntax::Repository repository;

private slots:
  // A line longer than a piece is held in pieces that carry on its file line: the
  // gutter counts file lines, no piece cuts a word or a surrogate pair, and a copy
  // gives the line back whole.
  void aLongLineIsHeldInPiecesOfOneFileLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("blanks");  // whether every piece but the last ends after a blank
    QString words;
    while (words.size() < 3 * CodeEdit::longLinePiece) words += QStringLiteral("abcdefg ");
    QString emoji;
    while (emoji.size() < 3 * CodeEdit::longLinePiece + 1) emoji += QString::fromUtf8("\U0001F600");
    // The line is at least three pieces long. A blank turns up every eight characters, so a cut
    // can move back to just after one.
    QTest::newRow("words") << words << true;
    // Each emoji takes two UTF-16 units. The leading x moves the pairs to odd offsets, so with an
    // even piece length the first cut would fall between two halves and has to step back by one.
    QTest::newRow("surrogate pairs, no blank") << QString("x") + emoji << false;
  }
  void aLongLineIsHeldInPiecesOfOneFileLine() {
    QFETCH(QString, line);
    QFETCH(bool, blanks);
    CodeEdit editor;
    const QString text = "first\n" + line + "\nlast\n";
    editor.setPlainText(text);
    const QTextDocument* document = editor.document();
    const int blocks = document->blockCount();
    // "first", at least three pieces, "last" and the empty block make six.
    QVERIFY(blocks >= 6);
    QCOMPARE(editor.lineNumber(0), 1);
    QCOMPARE(editor.lineNumber(1), 2);
    // With six blocks the continuations are 2 and 3. Block 3 gives 3 + 1 - 2 = 2, still the long
    // line, and block 4 gives 4 + 1 - 2 = 3.
    QCOMPARE(editor.lineNumber(blocks - 3), 2);
    QCOMPARE(editor.lineNumber(blocks - 2), 3);
    QCOMPARE(editor.lineNumber(blocks - 1), 4);
    for (QTextBlock block = document->findBlockByNumber(1); block.blockNumber() < blocks - 2; block = block.next()) {
      // The length of a block counts its separator, which is not part of the piece.
      QVERIFY(block.length() - 1 <= CodeEdit::longLinePiece);
      // Block 1 begins the file line, so only the pieces after it carry on.
      QCOMPARE(editor.continuesLine(block.blockNumber()), block.blockNumber() > 1);
      QVERIFY(!block.text().front().isLowSurrogate());
      if (blanks && block.blockNumber() < blocks - 3) QVERIFY(block.text().endsWith(' '));
    }
    QVERIFY(!editor.continuesLine(blocks - 2));
    editor.selectAll();
    editor.copy();
    // The copy drops the separators before continuing blocks and turns the others into newlines,
    // so the newlines of the text itself must survive.
    QCOMPARE(QGuiApplication::clipboard()->text(), text);

    // A click in the gutter beside a piece selects the whole file line.
    editor.resize(400, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Block 2 is the second piece, so the click has to walk back to block 1 as well as forward.
    // The rectangle is in viewport coordinates, which fits because the gutter hands its own y to
    // cursorForPosition unchanged.
    const QRect second = editor.cursorRect(QTextCursor(document->findBlockByNumber(2)));
    QTest::mouseClick(editor.lineNumberArea(), Qt::LeftButton, {}, QPoint(4, second.center().y()));
    editor.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), line);

    // Short text leaves the list of continuations empty, so line numbers are block numbers plus
    // one again. The document pointer still holds: setPlainText refills the same document.
    editor.setPlainText("a\nb");
    QCOMPARE(document->blockCount(), 2);
    QVERIFY(!editor.continuesLine(1));
    QCOMPARE(editor.lineNumber(1), 2);
  }

  // The rows sit on both sides of the step from 9 to 10. An empty document still has one block,
  // hence one digit.
  void gutterWidthFollowsTheDigitsOfTheLineCount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digits");
    QTest::newRow("9 lines") << lines(9) << 1;
    QTest::newRow("10 lines") << lines(10) << 2;
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("1000 lines") << lines(1000) << 4;
  }
  void gutterWidthFollowsTheDigitsOfTheLineCount() {
    QFETCH(QString, text);
    QFETCH(int, digits);
    CodeEdit editor;
    editor.setPlainText(text);
    // One width of the digit 9 per digit plus 16 fixed pixels: 1000 lines need four digit widths
    // and 16.
    const int expected = digits * editor.fontMetrics().horizontalAdvance('9') + 16;
    QCOMPARE(editor.lineNumberAreaWidth(), expected);
    // The text must begin where the gutter ends. If the margin were not updated with the width,
    // the gutter would cover the first characters.
    QCOMPARE(editor.viewport()->geometry().left(), expected);
  }

  void aWrappedLineHasOneNumberAndAClickBesideItSelectsTheWholeLine() {
    CodeEdit editor;
    editor.setTheme(repository.defaultTheme(syntax::Repository::LightTheme));
    editor.resize(320, 400);
    editor.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // 40 words of five characters, less the trailing blank, are 199 characters, too many for one
    // or two rows in a 320 pixel wide editor.
    const QString longLine = QString("word ").repeated(40).trimmed();
    editor.setPlainText(longLine + "\nshort");
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    const QTextBlock first = editor.document()->firstBlock();
    // The checks below use the rows with index 1 and 2, so the layout must hold three. It is read
    // after the window is exposed, when the final width is known.
    QVERIFY(first.layout()->lineCount() >= 3);
    // textStart() counts from the start of the block, while a cursor position counts from the
    // start of the document, so the two are added.
    auto rowRect = [&](int line) {
      QTextCursor cursor(editor.document());
      cursor.setPosition(first.position() + first.layout()->lineAt(line).textStart());
      return editor.cursorRect(cursor);
    };
    const int secondTop = rowRect(1).top();
    const int thirdBottom = rowRect(2).bottom();

    // Line numbers are drawn at the top of a line's first visual row only.
    const QImage gutter = editor.lineNumberArea()->grab().toImage();
    const QList<int> rows = inkedRows(gutter, editor.gutterColor());
    QVERIFY(!rows.isEmpty());
    QVERIFY(rows.first() < secondTop);
    // The band from the second row to the third must be empty; its two edge pixels are let
    // through, so that a glyph touching a border does not fail the test.
    for (int row : rows) QVERIFY2(row < secondTop + 1 || row > thirdBottom - 1, qPrintable(QString::number(row)));
    // The number of the second line has to be drawn below the wrapped rows; without this check a
    // gutter that stopped after the first number would pass.
    QVERIFY(rows.last() > thirdBottom);

    // A click beside the third visual row finds the same block as one beside the first, because
    // wrapping splits rows and not blocks.
    QTest::mouseClick(editor.lineNumberArea(), Qt::LeftButton, {}, QPoint(4, rowRect(2).top() + 2));
    QCOMPARE(editor.textCursor().selectedText(), longLine);
    // The selection ends before the block's separator, so the cursor stays in block 0 and does not
    // slip to the start of the next line.
    QCOMPARE(editor.textCursor().blockNumber(), 0);

    // Clears the selection and moves away from the long line, so any selection seen after the
    // right click would be the click's doing.
    editor.setTextCursor(QTextCursor(editor.document()->lastBlock()));
    QTest::mouseClick(editor.lineNumberArea(), Qt::RightButton, {}, QPoint(4, secondTop + 2));
    QVERIFY(!editor.textCursor().hasSelection());
  }

  void aThemeWithoutSearchAndCurrentLineColoursFallsBack() {
    QTemporaryDir dir;
    const syntax::Theme theme = sparseTheme(dir);
    QVERIFY(theme.isValid());
    CodeEdit editor;
    editor.setPlainText("alpha beta alpha");
    editor.setTheme(theme);
    QCOMPARE(editor.searchColor(), QColor(255, 196, 0, 140));
    QVERIFY(!editor.currentLineColor().isValid());
    QCOMPARE(editor.lineNumberColor(), QColor(0, 0, 0));
    // With no gutter colour in the theme the gutter takes the palette's base, the colour behind
    // the text.
    QCOMPARE(editor.gutterColor(), editor.palette().color(QPalette::Base));

    QTextCursor match(editor.document());
    match.setPosition(0);
    match.setPosition(5, QTextCursor::KeepAnchor);
    QTextCursor empty(editor.document());
    empty.setPosition(6);
    // One usable cursor, one without a document, and one whose anchor and position are both 6 and
    // so selects nothing.
    editor.setSearchSelections({match, QTextCursor(), empty});
    const QList<QTextEdit::ExtraSelection> selections = editor.extraSelections();
    QCOMPARE(selections.size(), 1);  // no current line; null and empty cursors skipped
    QCOMPARE(selections.first().cursor.selectedText(), QString("alpha"));
    QCOMPARE(selections.first().format.background().color(), QColor(255, 196, 0, 140));
  }

  void aFullThemePutsTheCurrentLineFirstAndColoursTheEditor() {
    const syntax::Theme dark = repository.defaultTheme(syntax::Repository::DarkTheme);
    CodeEdit editor;
    editor.setPlainText("one\ntwo");
    editor.setTheme(dark);
    QTextCursor match(editor.document());
    // "one" and its separator take positions 0 to 3, so 4 to 7 is "two". The editor's own cursor
    // is still on the first line.
    match.setPosition(4);
    match.setPosition(7, QTextCursor::KeepAnchor);
    editor.setSearchSelections({match});
    const QList<QTextEdit::ExtraSelection> selections = editor.extraSelections();
    // The order matters where the two overlap: later selections are painted over earlier ones, so
    // a match stays visible on the current line.
    QCOMPARE(selections.size(), 2);
    QCOMPARE(selections[0].format.background().color(), QColor::fromRgba(dark.editorColor(syntax::Theme::CurrentLine)));
    QVERIFY(selections[0].format.property(QTextFormat::FullWidthSelection).toBool());
    QCOMPARE(selections[1].format.background().color(),
             QColor::fromRgba(dark.editorColor(syntax::Theme::SearchHighlight)));
    QCOMPARE(editor.palette().color(QPalette::Base), QColor::fromRgba(dark.editorColor(syntax::Theme::BackgroundColor)));
    QCOMPARE(editor.palette().color(QPalette::Text), QColor::fromRgba(dark.textColor(syntax::Theme::Normal)));
    QVERIFY(editor.isReadOnly());
  }

  // Colouring on demand still carries a construct opened far above the lines shown.
  void shownLinesAreColouredWithTheStateFromAbove_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("scrollTo");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("style");
    // All three constructs open on block 0. A filler line coloured by its own text alone would
    // come out as code, so the expected style proves that the state was carried down.
    const QString comment = openedSource();
    const QString raw = openedSource("auto s = R\"(opened here", "int inside%1;", ")\"; int closed;");
    const QString continued = openedSource("#define LONG \\", "  part%1 \\", "  end");
    QTest::newRow("comment: top") << comment << 0 << 0 << int(syntax::Theme::Comment);
    QTest::newRow("comment: deep inside") << comment << 1500 << 0 << int(syntax::Theme::Comment);
    // Position 3 is the i of "int", after the two characters of the closer and a blank. The raw
    // string closes with three characters, so its row uses position 4.
    QTest::newRow("comment: after the close") << comment << 2000 << 3 << int(syntax::Theme::DataType);
    QTest::newRow("comment: far below") << comment << 2900 << 0 << int(syntax::Theme::DataType);
    QTest::newRow("raw string: deep inside") << raw << 1500 << 0 << int(syntax::Theme::String);
    QTest::newRow("raw string: after the close") << raw << 2000 << 4 << int(syntax::Theme::DataType);
    // Position 3 lies inside "part", behind the two leading blanks.
    QTest::newRow("continued line: deep inside") << continued << 1500 << 3 << int(syntax::Theme::Preprocessor);
    QTest::newRow("continued line: after it") << continued << 2500 << 0 << int(syntax::Theme::DataType);
  }
  void shownLinesAreColouredWithTheStateFromAbove() {
    QFETCH(QString, source);
    QFETCH(int, scrollTo);
    QFETCH(int, position);
    QFETCH(int, style);
    const syntax::Theme theme = repository.defaultTheme(syntax::Repository::LightTheme);
    CodeEdit editor;
    editor.setTheme(theme);
    editor.setDefinition(repository.definitionForName("C++"));
    editor.resize(400, 300);
    editor.setPlainText(source);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    showAt(editor, scrollTo);
    QCOMPARE(colourAt(editor, scrollTo, position), theme.textColor(syntax::Theme::TextStyle(style)));
    // Lines never shown carry no formats: a large file pays only for what was seen.
    QVERIFY(editor.highlighter()->colouredBlockCount() < 100);
    // The editor shows the top first and then the place scrolled to, so the block checked must be
    // far from both: 2500 when the view stays at the top, 700 when it goes to 1500 or below.
    const int unseen = scrollTo > 1000 ? 700 : 2500;
    QVERIFY(editor.document()->findBlockByNumber(unseen).layout()->formats().isEmpty());
  }

  void aNewDefinitionOrThemeRecoloursTheShownLines() {
    const syntax::Theme light = repository.defaultTheme(syntax::Repository::LightTheme);
    const syntax::Theme dark = repository.defaultTheme(syntax::Repository::DarkTheme);
    CodeEdit editor;
    editor.setTheme(light);
    editor.setDefinition(repository.definitionForName("C++"));
    editor.resize(400, 300);
    editor.setPlainText(openedSource());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    showAt(editor, 2500);
    QCOMPARE(colourAt(editor, 2500, 0), light.textColor(syntax::Theme::DataType));

    editor.setTheme(dark);
    // The view has not moved, so nothing is scrolled; the repaint alone has to bring the new
    // colours.
    editor.viewport()->repaint();
    QCOMPARE(colourAt(editor, 2500, 0), dark.textColor(syntax::Theme::DataType));

    editor.setDefinition(syntax::Definition());
    editor.viewport()->repaint();
    // An empty definition has to remove the old formats too, not just stop adding new ones.
    QCOMPARE(colourAt(editor, 2500, 0), QRgb(0));

    // Back to C++ from the top: the states are scanned again, not taken from before.
    editor.setDefinition(repository.definitionForName("C++"));
    showAt(editor, 1200);
    QCOMPARE(colourAt(editor, 1200, 0), dark.textColor(syntax::Theme::Comment));
  }

  void newTextDropsTheOldColours() {
    const syntax::Theme light = repository.defaultTheme(syntax::Repository::LightTheme);
    CodeEdit editor;
    editor.setTheme(light);
    editor.setDefinition(repository.definitionForName("C++"));
    editor.resize(400, 300);
    editor.setPlainText(openedSource());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    showAt(editor, 0);
    QCOMPARE(colourAt(editor, 1, 0), light.textColor(syntax::Theme::Comment));
    // The comment is gone: the same lines are code now.
    editor.setPlainText(openedSource().replace(0, 2, QStringLiteral("//")));
    showAt(editor, 0);
    QCOMPARE(colourAt(editor, 1, 0), light.textColor(syntax::Theme::DataType));
  }
};

QTEST_MAIN(CodeEditTest)
#include "CodeEdit_test.moc"
