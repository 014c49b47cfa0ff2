// The read-only text area of the text preview: fixed-pitch text with a line-number
// gutter, syntax colouring, a current-line highlight and search-match highlights.
// It knows no container or file: the window hands it text, definition, theme and
// matches, and only through the calls below. Colouring follows the view: only the
// blocks painted are coloured, so a large file costs no formats for unseen lines.
#pragma once

#include <QColor>
#include <QList>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <vector>

#include "preview/syntax/Definition.h"
#include "preview/syntax/SyntaxHighlighter.h"
#include "preview/syntax/Theme.h"

class CodeEdit : public QPlainTextEdit {
  Q_OBJECT
public:
  class LineNumberArea : public QWidget {
  public:
    explicit LineNumberArea(CodeEdit* editor);
    ~LineNumberArea() override;
    QSize sizeHint() const override;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    CodeEdit* _editor;
  };

  // The longest block of the document, in characters: a longer line of the text is
  // held as several blocks (CodeEditLongLines.cpp).
  static constexpr int longLinePiece = 4096;

  explicit CodeEdit(QWidget* parent = nullptr);
  ~CodeEdit() override;

  // Hides the base call on purpose: every text of the editor is split into pieces
  // the same way, and only text set here is numbered and copied by file lines.
  void setPlainText(const QString& text);
  // Whether the block carries on the file line of the block before it.
  bool continuesLine(int blockNumber) const;
  // The 1-based file line a block belongs to.
  int lineNumber(int blockNumber) const;

  void setDefinition(const syntax::Definition& definition);
  void setTheme(const syntax::Theme& theme);
  void setSearchSelections(const QList<QTextCursor>& cursors);

  int lineNumberAreaWidth() const;
  void lineNumberAreaPaintEvent(QPaintEvent* event);
  void updateExtraSelections();
  void updateLineNumberAreaWidth();
  void updateLineNumberArea(const QRect& rect, int dy);

  LineNumberArea* lineNumberArea() const { return _lineNumberArea; }
  syntax::SyntaxHighlighter* highlighter() const { return _highlighter; }
  QColor searchColor() const { return _searchColor; }
  QColor currentLineColor() const { return _currentLineColor; }
  QColor gutterColor() const { return _gutterColor; }
  QColor lineNumberColor() const { return _lineNumberColor; }
  QColor currentLineNumberColor() const { return _currentLineNumberColor; }

protected:
  QMimeData* createMimeDataFromSelection() const override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void colourVisibleBlocks();

  LineNumberArea* _lineNumberArea = nullptr;
  syntax::SyntaxHighlighter* _highlighter = nullptr;
  QList<QTextCursor> _searchCursors;
  std::vector<int> _continuations;  // sorted numbers of the blocks that carry on a line
  QColor _gutterColor;
  QColor _lineNumberColor;
  QColor _currentLineNumberColor;
  QColor _currentLineColor;
  QColor _searchColor;
};
