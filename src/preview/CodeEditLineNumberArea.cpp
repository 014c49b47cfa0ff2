// The line-number gutter of the code editor: paints through the editor and turns a
// left click into the selection of the whole line (one block) beside it.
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
  cursor.movePosition(QTextCursor::StartOfBlock);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  _editor->setTextCursor(cursor);
  _editor->setFocus(Qt::OtherFocusReason);
}
