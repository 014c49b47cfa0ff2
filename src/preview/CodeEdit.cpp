// The code editor: gutter geometry, theme colours, extra selections and colouring
// of the painted lines. The gutter width follows the digits of the block count
// only; keep it recomputed on block count changes and full-viewport updates, never
// per paint.
#include "preview/CodeEdit.h"

#include <QFontDatabase>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace {

// Paints a document whose long lines may be split over several blocks, beside a gutter that
// numbers file lines rather than blocks. Each paint first has the highlighter colour the visible
// blocks, then lets the base class draw them. Scrolling and repaints reach the gutter through
// updateRequest, while caret moves, new matches and a new theme all rebuild the same list of extra
// selections. Theme colours pass through one filter that turns zero or fully transparent values
// into an invalid colour, which callers replace with a fallback or take as "draw nothing".
QColor themeColour(QRgb value) {
  const QColor colour = QColor::fromRgba(value);
  return value != 0 && colour.isValid() && colour.alpha() > 0 ? colour : QColor();
}

}  // namespace

CodeEdit::CodeEdit(QWidget* parent) : QPlainTextEdit(parent) {
  _lineNumberArea = new LineNumberArea(this);
  _lineNumberArea->setAttribute(Qt::WA_OpaquePaintEvent);
  _highlighter = new syntax::SyntaxHighlighter(document());
  _highlighter->setOnDemand(true);

  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(12);
  setFont(font);
  // Measured with the font just set, so it has to come after setFont; a later font change does not
  // adjust it by itself.
  setTabStopDistance(4 * fontMetrics().horizontalAdvance(QLatin1Char(' ')));
  document()->setDocumentMargin(8);
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setFrameShape(QFrame::NoFrame);
  setCenterOnScroll(true);

  connect(this, &QPlainTextEdit::blockCountChanged, this, [this](int) {
    _continuations.clear();  // setPlainText sets them again once the text is in
    updateLineNumberAreaWidth();
  });
  connect(this, &QPlainTextEdit::updateRequest, this, &CodeEdit::updateLineNumberArea);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEdit::updateExtraSelections);

  // An empty document has sent no block count change yet, so the first margin is set by hand.
  setViewportMargins(lineNumberAreaWidth(), 0, 0, 0);
  updateExtraSelections();
}

CodeEdit::~CodeEdit() = default;

int CodeEdit::lineNumberAreaWidth() const {
  int count = qMax(1, lineNumber(document()->blockCount() - 1));
  int digits = 1;
  while (count >= 10) {
    count /= 10;
    ++digits;
  }
  return digits * fontMetrics().horizontalAdvance(QLatin1Char('9')) + 16;
}

void CodeEdit::updateLineNumberAreaWidth() { setViewportMargins(lineNumberAreaWidth(), 0, 0, 0); }

// A nonzero dy means the text scrolled, so the gutter's pixels are shifted by the same amount;
// otherwise only the strip level with the changed text is repainted.
void CodeEdit::updateLineNumberArea(const QRect& rect, int dy) {
  if (dy != 0)
    _lineNumberArea->scroll(0, dy);
  else
    _lineNumberArea->update(0, rect.y(), _lineNumberArea->width(), rect.height());
  if (rect.contains(QRect(0, 0, viewport()->width(), viewport()->height()))) updateLineNumberAreaWidth();
}

// The blocks about to be painted, coloured first: the base paint then draws them
// with their formats. The layout update the new formats cause asks for one more
// paint, which finds nothing left to colour.
void CodeEdit::colourVisibleBlocks() {
  QTextBlock first = firstVisibleBlock();
  if (!first.isValid() || !_highlighter) return;
  const QPointF offset = contentOffset();
  const int bottom = viewport()->height();
  // Starts at the first block so that the range is valid even if the loop stops at once. Hidden
  // blocks are passed over and do not end the search.
  QTextBlock last = first;
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    if (!block.isVisible()) continue;
    if (blockBoundingGeometry(block).translated(offset).top() > bottom) break;
    last = block;
  }
  _highlighter->colourBlocks(first, last);
}

void CodeEdit::paintEvent(QPaintEvent* event) {
  colourVisibleBlocks();
  QPlainTextEdit::paintEvent(event);
}

// The gutter is a child of the editor, not of the viewport, so it is placed by hand over the left
// viewport margin. Its width must come from the same calculation as that margin, or it would cover
// text or leave a gap.
void CodeEdit::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect contents = contentsRect();
  _lineNumberArea->setGeometry(QRect(contents.left(), contents.top(), lineNumberAreaWidth(), contents.height()));
}

void CodeEdit::lineNumberAreaPaintEvent(QPaintEvent* event) {
  QPainter painter(_lineNumberArea);
  // The gutter is marked as opaque, so Qt does not clear it first and the whole exposed area has
  // to be filled here.
  painter.fillRect(event->rect(), _gutterColor.isValid() ? _gutterColor : palette().color(QPalette::Window));

  QTextBlock block = firstVisibleBlock();
  int number = block.blockNumber();
  int line = lineNumber(number);
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  int bottom = top + qRound(blockBoundingRect(block).height());
  // Compared as file lines, so the number is highlighted even when the caret stands in a later
  // piece of a split line.
  const int caretLine = lineNumber(textCursor().blockNumber());
  const int textWidth = _lineNumberArea->width() - 8;
  const int lineHeight = fontMetrics().height();

  while (block.isValid() && top <= event->rect().bottom()) {
    // Only the first piece of a file line gets a number. If block 1 carries on block 0, blocks 0,
    // 1 and 2 show 1, nothing and 2; the line counter below likewise stays put on a continuation.
    if (block.isVisible() && bottom >= event->rect().top() && !continuesLine(number)) {
      painter.setPen(line == caretLine ? _currentLineNumberColor : _lineNumberColor);
      painter.drawText(0, top, textWidth, lineHeight, Qt::AlignRight, QString::number(line));
    }
    block = block.next();
    top = bottom;
    bottom = top + qRound(blockBoundingRect(block).height());
    ++number;
    if (!continuesLine(number)) ++line;
  }
}

// setExtraSelections replaces the whole list, so the current line and the matches are always
// rebuilt together. The current line goes in first and the matches after it.
void CodeEdit::updateExtraSelections() {
  QList<QTextEdit::ExtraSelection> selections;
  if (_currentLineColor.isValid() && _currentLineColor.alpha() > 0) {
    QTextEdit::ExtraSelection line;
    line.cursor = textCursor();
    // Works on a copy of the caret's cursor: the full-width band needs only a position, and the
    // user's own selection stays as it is.
    line.cursor.clearSelection();
    line.format.setBackground(_currentLineColor);
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    selections.append(line);
  }
  if (_searchColor.isValid() && _searchColor.alpha() > 0) {
    for (const QTextCursor& cursor : std::as_const(_searchCursors)) {
      if (cursor.isNull() || cursor.selectionStart() == cursor.selectionEnd()) continue;
      QTextEdit::ExtraSelection match;
      match.cursor = cursor;
      match.format.setBackground(_searchColor);
      selections.append(match);
    }
  }
  setExtraSelections(selections);
  _lineNumberArea->update();
}

void CodeEdit::setSearchSelections(const QList<QTextCursor>& cursors) {
  _searchCursors = cursors;
  updateExtraSelections();
}

void CodeEdit::setDefinition(const syntax::Definition& definition) {
  if (_highlighter) _highlighter->setDefinition(definition);
  // Colouring happens during painting, so the repaint is what brings the new definition to the
  // visible blocks.
  viewport()->update();
}

void CodeEdit::setTheme(const syntax::Theme& theme) {
  // Fallbacks are read before the palette is replaced below, so a role that the theme leaves out
  // keeps the colour it has when the call begins.
  const QColor base = palette().color(QPalette::Base);
  const QColor text = palette().color(QPalette::Text);
  const QColor highlight = palette().color(QPalette::Highlight);
  auto pick = [](QRgb value, const QColor& fallback) {
    const QColor colour = themeColour(value);
    return colour.isValid() ? colour : fallback;
  };

  _gutterColor = pick(theme.editorColor(syntax::Theme::IconBorder), base);
  _lineNumberColor = pick(theme.editorColor(syntax::Theme::LineNumbers), text);
  _currentLineNumberColor = pick(theme.editorColor(syntax::Theme::CurrentLineNumber), text);
  // Has no fallback: without a usable theme colour it stays invalid, and updateExtraSelections
  // then adds no current-line band.
  _currentLineColor = themeColour(theme.editorColor(syntax::Theme::CurrentLine));
  _searchColor = pick(theme.editorColor(syntax::Theme::SearchHighlight), QColor(255, 196, 0, 140));

  QPalette themed = palette();
  const QColor textColour = pick(theme.textColor(syntax::Theme::Normal), text);
  themed.setColor(QPalette::All, QPalette::Base, pick(theme.editorColor(syntax::Theme::BackgroundColor), base));
  themed.setColor(QPalette::All, QPalette::Text, textColour);
  themed.setColor(QPalette::All, QPalette::Highlight, pick(theme.editorColor(syntax::Theme::TextSelection), highlight));
  // Selected text takes the normal text colour, so a selection changes only the background behind
  // it.
  themed.setColor(QPalette::All, QPalette::HighlightedText, textColour);
  setPalette(themed);
  viewport()->setPalette(themed);
  viewport()->setAutoFillBackground(true);

  if (_highlighter) _highlighter->setTheme(theme);
  viewport()->update();
  _lineNumberArea->update();
  // The existing selections hold copies of the old colours in their formats, so they are rebuilt
  // once the new colours are stored.
  updateExtraSelections();
}
