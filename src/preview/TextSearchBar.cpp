// The find bar of the text view: a frame floating over the editor's top right
// corner, its option toggles, the delayed search and stepping through matches.
// Rule: a search always runs over the whole document from its start; stepping
// only moves among the matches of the last search.
#include "preview/TextView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "core/AppSettings.h"
#include "preview/CodeEdit.h"
#include "preview/TextSearch.h"

namespace {

// Counted in UTF-16 units: a selection of 256 is still taken as the query, one of 257 is not.
constexpr int longestTakenSelection = 256;

QString nativeText(const QKeySequence& keys) { return keys.toString(QKeySequence::NativeText); }

// The field holds a single line, so a selection over several blocks is refused. selectedText()
// marks a block boundary with U+2029 rather than a line feed, and that includes the boundary
// between two pieces of one long line.
bool takesSelection(const QString& selected) {
  return !selected.isEmpty() && selected.size() <= longestTakenSelection && !selected.contains(QChar(0x2029)) &&
         !selected.contains(QLatin1Char('\n')) && !selected.contains(QLatin1Char('\r'));
}

}  // namespace

QToolButton* makeToggleButton(QWidget* parent, const QString& text, const QString& toolTip) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setToolTip(toolTip);
  button->setCheckable(true);
  button->setAutoRaise(true);
  // A click must not take the focus from the find field, so typing can go on after an option is
  // switched.
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  button->setMinimumHeight(20);
  button->setStyleSheet(QStringLiteral(
      "QToolButton {  padding: 0 4px;  border: 1px solid transparent;  border-radius: 4px;}"
      "QToolButton:hover {  background: palette(alternate-base);}"
      "QToolButton:checked {  background: palette(highlight);  color: palette(highlighted-text);}"));
  return button;
}

void TextView::buildFindBar() {
  // The bar is a child of the view but in no layout, so positionFindBar has to place it again
  // whenever the editor's geometry changes.
  _findBar = new QFrame(this);
  _findBar->setObjectName(QStringLiteral("textFindBar"));
  _findBar->setAttribute(Qt::WA_StyledBackground);
  _findBar->setFocusPolicy(Qt::NoFocus);
  _findBar->setStyleSheet(QStringLiteral(
      "QFrame#textFindBar {  background: palette(window);  border: 1px solid palette(mid);  border-radius: 6px;}"));

  _findField = new QLineEdit(_findBar);
  _findField->setPlaceholderText(tr("Find"));
  _findField->setClearButtonEnabled(true);
  _findField->setMinimumWidth(120);
  // The view sees the field's key events before the field does.
  _findField->installEventFilter(this);
  // The field has no style sheet yet, so this call gets past the early return in setFindFieldError
  // and sets the normal border.
  setFindFieldError(false);

  _caseToggle = makeToggleButton(_findBar, QStringLiteral("Aa"),
                                 tr("Match Case (%1)").arg(nativeText(QKeySequence(Qt::ALT | Qt::Key_C))));
  _wholeWordToggle = makeToggleButton(_findBar, QStringLiteral("ab"),
                                      tr("Match Whole Word (%1)").arg(nativeText(QKeySequence(Qt::ALT | Qt::Key_W))));
  _regexToggle = makeToggleButton(_findBar, QStringLiteral(".*"),
                                  tr("Use Regular Expression (%1)").arg(nativeText(QKeySequence(Qt::ALT | Qt::Key_R))));
  for (QToolButton* toggle : {_caseToggle, _wholeWordToggle, _regexToggle}) {
    connect(toggle, &QToolButton::toggled, this, [this] {
      // While the bar is hidden a changed option needs no search, because openFindBar runs one
      // with the options as they then stand. When it is visible, the waiting search is stopped
      // first, since it would only repeat this one.
      if (!_findBar->isVisible()) return;
      _findTimer->stop();
      runFind();
    });
  }

  _findStatusLabel = new QLabel(_findBar);
  _findStatusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The minimum width keeps the field and buttons from shifting as the count changes.
  _findStatusLabel->setMinimumWidth(108);
  _findStatusLabel->setTextFormat(Qt::PlainText);

  _previousMatchButton = makeIconButton(_findBar, QStringLiteral(":/control/chevron-up"),
                                        tr("Previous Match (%1)").arg(nativeText(QKeySequence::FindPrevious)));
  connect(_previousMatchButton, &QToolButton::clicked, this, &TextView::findPrevious);
  _nextMatchButton = makeIconButton(_findBar, QStringLiteral(":/control/chevron-down"),
                                    tr("Next Match (%1)").arg(nativeText(QKeySequence::FindNext)));
  connect(_nextMatchButton, &QToolButton::clicked, this, &TextView::findNext);
  _closeFindButton = makeIconButton(_findBar, QStringLiteral(":/control/close"),
                                    tr("Close (%1)").arg(nativeText(QKeySequence(Qt::Key_Escape))));
  connect(_closeFindButton, &QToolButton::clicked, this, &TextView::closeFindBar);

  auto* row = new QHBoxLayout(_findBar);
  row->setContentsMargins(6, 4, 4, 4);
  row->setSpacing(2);
  row->addWidget(_findField, 1);
  row->addWidget(_caseToggle);
  row->addWidget(_wholeWordToggle);
  row->addWidget(_regexToggle);
  row->addWidget(_findStatusLabel);
  row->addWidget(_previousMatchButton);
  row->addWidget(_nextMatchButton);
  row->addWidget(_closeFindButton);
  _findBar->hide();
}

void TextView::openFindBar() {
  if (!_loaded) return;
  const QString selected = _editor->textCursor().selectedText();
  // A selection that does not qualify leaves the previous query in the field, so reopening the bar
  // repeats the last search.
  if (takesSelection(selected)) _findField->setText(selected);
  _findBar->show();
  _findBar->raise();
  // This must come after show(), as positionFindBar does nothing for a hidden bar.
  positionFindBar();
  _findField->setFocus(Qt::ShortcutFocusReason);
  _findField->selectAll();
  _findTimer->stop();
  runFind();
}

void TextView::closeFindBar() {
  // Without this return, closing a bar that is not open would still pull the focus into the
  // editor.
  if (!_findBar->isVisible()) return;
  _findTimer->stop();
  _findBar->hide();
  // Only the highlighting goes. _matches and the editor's selection stay, so the last match shown
  // remains selected.
  _editor->setSearchSelections({});
  _editor->setFocus(Qt::ShortcutFocusReason);
}

void TextView::positionFindBar() {
  // The checks allow calls before the bar or the editor has been built.
  if (!_findBar || !_editor || !_findBar->isVisible()) return;
  const QPoint topLeft = _editor->mapTo(this, QPoint(0, 0));
  const int left = topLeft.x();
  const int top = topLeft.y();
  const int width = _editor->width();
  const QScrollBar* bar = _editor->verticalScrollBar();
  const int scrollBar = bar->isVisible() ? bar->width() : 0;
  // Leaves 8 px free on both sides. An editor 600 px wide with a 15 px scroll bar gives 600 - 15 -
  // 16 = 569, or the maximum if that is smaller; a very narrow editor gives 0 instead of a
  // negative width.
  const int barWidth = qBound(0, width - scrollBar - 16, findBarMaximumWidth);
  _findBar->setFixedWidth(barWidth);
  _findBar->adjustSize();
  // Right aligned beside the scroll bar. When the width was held at 0, the right aligned position
  // can fall short of the left margin, and qMax keeps the 8 px there.
  _findBar->move(qMax(left + 8, left + width - scrollBar - barWidth - 8), top + 8);
  _findBar->raise();
}

// Forgets the last result before searching, so an invalid pattern or an empty query leaves no old
// matches to step through.
void TextView::runFind() {
  _matches.clear();
  _currentMatch = -1;
  _moreThanLimit = false;
  _patternError.clear();

  const TextSearchQuery query{_findField->text(), _caseToggle->isChecked(), _wholeWordToggle->isChecked(),
                              _regexToggle->isChecked()};
  const CodeEdit* editor = _editor;
  // The callback lets the search join the pieces of a long line, so a match across a piece
  // boundary is found.
  TextSearchResult result = searchDocument(editor->document(), query, textSearchLimit,
                                           [editor](int block) { return editor->continuesLine(block); });
  _findStatus = result.status;
  _patternError = result.patternError;
  _moreThanLimit = result.moreThanLimit;
  _matches = std::move(result.matches);
  // Covers an empty query, an invalid pattern and no results alike; the caret stays where it is.
  if (_matches.isEmpty()) {
    _editor->setSearchSelections({});
    updateFindStatus();
    return;
  }

  // The start of the selection, not the caret itself, which stands at the end of a shown match.
  // With "ab" selected at 10 to 12 and the query extended to "abc", the match at 10 is still
  // current; counting from 12 would skip it.
  const int caret = _editor->textCursor().selectionStart();
  // Stays at the first match when none starts at or after the caret, so the search wraps to the
  // top.
  _currentMatch = 0;
  for (int i = 0; i < _matches.size(); ++i) {
    if (_matches.at(i).selectionStart() >= caret) {
      _currentMatch = i;
      break;
    }
  }
  _editor->setSearchSelections(_matches);
  showCurrentMatch();
  updateFindStatus();
}

void TextView::findNext() {
  // A running timer means the query has changed since the last search, so _matches is out of date.
  // The search runs at once and shows its own current match; stepping as well would skip that one.
  if (_findTimer->isActive()) {
    _findTimer->stop();
    runFind();
    return;
  }
  stepMatch(+1);
}

void TextView::findPrevious() {
  if (_findTimer->isActive()) {
    _findTimer->stop();
    runFind();
    return;
  }
  stepMatch(-1);
}

void TextView::stepMatch(int step) {
  if (_matches.isEmpty()) return;
  const int count = int(_matches.size());
  // Wraps at both ends. The remainder of a negative number is negative in C++, hence the added
  // count: from match 0 of 5 a step of -1 gives (-1 + 5) % 5 = 4.
  _currentMatch = ((_currentMatch + step) % count + count) % count;
  showCurrentMatch();
  updateFindStatus();
}

// Centring is vertical only: a match far along a line needs the horizontal pass
// of ensureCursorVisible too.
void TextView::showCurrentMatch() {
  // Needs a valid _currentMatch, which both callers ensure by returning early when there are no
  // matches. Selecting the match also moves the point from which the next runFind starts.
  _editor->setTextCursor(_matches.at(_currentMatch));
  _editor->centerCursor();
  _editor->ensureCursorVisible();
}

void TextView::updateFindStatus() {
  QString text;
  QString toolTip;
  switch (_findStatus) {
    case InvalidPattern:
      text = tr("Invalid pattern");
      toolTip = _patternError;
      break;
    case NoResults: text = tr("No results"); break;
    case Found:
      // The index is shown counting from 1. The plus sign says that the total is only the number
      // collected, with at least one more match in the document.
      text = (_moreThanLimit ? tr("%1 of %2+") : tr("%1 of %2")).arg(_currentMatch + 1).arg(_matches.size());
      break;
    default: break;
  }
  _findStatusLabel->setText(text);
  // Set on every update, so the message of an invalid pattern disappears with the next valid one.
  _findField->setToolTip(toolTip);

  // An empty query is not an error: it shows no text and keeps the normal border.
  const bool error = _findStatus == InvalidPattern || _findStatus == NoResults;
  const QColor colour = error ? AppSettings::errorColor() : AppSettings::secondaryTextColor();
  QPalette palette = _findStatusLabel->palette();
  palette.setColor(QPalette::All, QPalette::WindowText, colour);
  palette.setColor(QPalette::All, QPalette::Text, colour);
  _findStatusLabel->setPalette(palette);
  setFindFieldError(error);
}

void TextView::setFindFieldError(bool on) {
  // Setting a style sheet restyles the field, so an unchanged state is skipped, except on the
  // first call, when no style has been set yet.
  if (on == _fieldErrorShown && !_findField->styleSheet().isEmpty()) return;
  _fieldErrorShown = on;
  _findField->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 4px; padding: 2px 6px; }")
                                .arg(on ? AppSettings::errorColor().name() : QStringLiteral("palette(mid)")));
}
