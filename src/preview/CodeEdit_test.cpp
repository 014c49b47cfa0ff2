// The code editor as a user meets it: gutter widths, one number per line also when
// a line wraps, gutter clicks selecting the whole line, and the highlights a theme
// gives or leaves out.
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "preview/CodeEdit.h"
#include "preview/syntax/Repository.h"

namespace {

QString lines(int count) {
  QStringList list;
  for (int i = 0; i < count; ++i) list << QString("line %1").arg(i + 1);
  return list.join('\n');
}

syntax::Theme sparseTheme(const QTemporaryDir& dir) {
  const QString path = dir.filePath("sparse.json");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return syntax::Theme();
  file.write("{\"name\": \"Sparse\", \"editor\": {\"LineNumbers\": \"#000000\"}}");
  file.close();
  return syntax::Theme::fromFile(path);
}

// Rows of the gutter image that hold any pixel other than the background.
QList<int> inkedRows(const QImage& image, QColor background) {
  QList<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (QColor(image.pixel(x, y)) != background) {
        rows << y;
        break;
      }
    }
  }
  return rows;
}

}  // namespace

class CodeEditTest : public QObject {
  Q_OBJECT
  syntax::Repository repository;

private slots:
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
    const int expected = digits * editor.fontMetrics().horizontalAdvance('9') + 16;
    QCOMPARE(editor.lineNumberAreaWidth(), expected);
    QCOMPARE(editor.viewport()->geometry().left(), expected);
  }

  void aWrappedLineHasOneNumberAndAClickBesideItSelectsTheWholeLine() {
    CodeEdit editor;
    editor.setTheme(repository.defaultTheme(syntax::Repository::LightTheme));
    editor.resize(320, 400);
    editor.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    const QString longLine = QString("word ").repeated(40).trimmed();
    editor.setPlainText(longLine + "\nshort");
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    const QTextBlock first = editor.document()->firstBlock();
    QVERIFY(first.layout()->lineCount() >= 3);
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
    for (int row : rows) QVERIFY2(row < secondTop + 1 || row > thirdBottom - 1, qPrintable(QString::number(row)));
    QVERIFY(rows.last() > thirdBottom);

    QTest::mouseClick(editor.lineNumberArea(), Qt::LeftButton, {}, QPoint(4, rowRect(2).top() + 2));
    QCOMPARE(editor.textCursor().selectedText(), longLine);
    QCOMPARE(editor.textCursor().blockNumber(), 0);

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
    QCOMPARE(editor.gutterColor(), editor.palette().color(QPalette::Base));

    QTextCursor match(editor.document());
    match.setPosition(0);
    match.setPosition(5, QTextCursor::KeepAnchor);
    QTextCursor empty(editor.document());
    empty.setPosition(6);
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
    match.setPosition(4);
    match.setPosition(7, QTextCursor::KeepAnchor);
    editor.setSearchSelections({match});
    const QList<QTextEdit::ExtraSelection> selections = editor.extraSelections();
    QCOMPARE(selections.size(), 2);
    QCOMPARE(selections[0].format.background().color(), QColor::fromRgba(dark.editorColor(syntax::Theme::CurrentLine)));
    QVERIFY(selections[0].format.property(QTextFormat::FullWidthSelection).toBool());
    QCOMPARE(selections[1].format.background().color(),
             QColor::fromRgba(dark.editorColor(syntax::Theme::SearchHighlight)));
    QCOMPARE(editor.palette().color(QPalette::Base), QColor::fromRgba(dark.editorColor(syntax::Theme::BackgroundColor)));
    QCOMPARE(editor.palette().color(QPalette::Text), QColor::fromRgba(dark.textColor(syntax::Theme::Normal)));
    QVERIFY(editor.isReadOnly());
  }
};

QTEST_MAIN(CodeEditTest)
#include "CodeEdit_test.moc"
