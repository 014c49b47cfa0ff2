// The line-number gutter of the code editor: paints through the editor and turns a
// left click into the selection of the whole file line beside it (one block, or
// the pieces of a long line).
#include <QMouseEvent>
#include <QTextBlock>

#include "preview/CodeEdit.h"

CodeEdit::LineNumberArea::LineNumberArea(CodeEdit* editor) : QWidget(editor), _editor(editor) {}

CodeEdit::LineNumberArea::~LineNumberArea() = default;

QSize CodeEdit::LineNumberArea::sizeHint() const { return QSize(_editor->lineNumberAreaWidth(), 0); }

void CodeEdit::LineNumberArea::paintEvent(QPaintEvent* event) { _editor->lineNumberAreaPaintEvent(event); }

void CodeEdit::LineNumberArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  const double y = event->position().y();
  const int row = int(qBound(double(std::numeric_limits<int>::min()), std::round(y),
                             double(std::numeric_limits<int>::max())));
  QTextCursor cursor = _editor->cursorForPosition(QPoint(0, row));
  QTextBlock first = cursor.block();
  while (_editor->continuesLine(first.blockNumber()) && first.previous().isValid()) first = first.previous();
  QTextBlock last = cursor.block();
  while (last.next().isValid() && _editor->continuesLine(last.next().blockNumber())) last = last.next();
  cursor.setPosition(first.position());
  cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
  _editor->setTextCursor(cursor);
  _editor->setFocus(Qt::OtherFocusReason);
}
