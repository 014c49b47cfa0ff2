// The syntax mode button, its popup and the filterable list of definitions.
// Rule: header rows are never selectable and never applied; the list is built
// once per window and only shown or hidden row by row afterwards.
#include "preview/SyntaxModeSelector.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/AppSettings.h"
#include "preview/CodeEdit.h"
#include "preview/TextView.h"

namespace {

// These sit beside Qt::UserRole, which holds the definition's untranslated name, or an empty
// string for plain text.
constexpr int keywordsRole = Qt::UserRole + 1;
constexpr int headerRole = Qt::UserRole + 2;

// Only header rows set this role. For other rows data() returns an invalid QVariant, which reads
// as false.
bool isHeader(const QListWidgetItem* row) { return row->data(headerRole).toBool(); }
bool isSelectable(const QListWidgetItem* row) { return row->flags() & Qt::ItemIsSelectable; }

// Finds the query anywhere in the shown name or in a keyword, ignoring case. "txt" is not part of
// "Plain Text" but finds that row through its keywords.
bool rowMatches(const QListWidgetItem* row, const QString& query) {
  if (row->text().contains(query, Qt::CaseInsensitive)) return true;
  const QStringList keywords = row->data(keywordsRole).toStringList();
  for (const QString& keyword : keywords) {
    if (keyword.contains(query, Qt::CaseInsensitive)) return true;
  }
  return false;
}

}  // namespace

// Built on the first call and shared by every caller, so the definitions are loaded once.
const syntax::Repository& syntaxRepository() {
  static const syntax::Repository repository;
  return repository;
}

// Prefers the place above the button and takes the y of below when the top would leave the screen.
// An x too far right is pulled back: with a screen from 0 to 1919 and a popup 320 wide, x = 1700
// would end at 2020, so it becomes 1919 - 320 - 4 = 1595. An empty rectangle means no known screen
// and leaves the position as it is.
QPoint syntaxPopupPosition(QPoint above, QPoint below, QSize popup, const QRect& available) {
  QPoint position = above;
  if (available.isEmpty()) return position;
  if (position.y() < available.top()) position.setY(below.y());
  if (position.x() < available.left()) position.setX(available.left() + 4);
  // Runs after the left check, and qMax keeps the left edge on the screen even when the popup is
  // wider than the screen.
  if (position.x() + popup.width() > available.right())
    position.setX(qMax(available.left() + 4, available.right() - popup.width() - 4));
  return position;
}

// Creates the widgets that the other popup methods use without a null check, so it must run before
// them. The list stays empty until fillSyntaxList().
void TextView::buildSyntaxPopup() {
  _syntaxPopup = new QFrame(this, Qt::Popup | Qt::FramelessWindowHint);
  _syntaxPopup->setObjectName(QStringLiteral("syntaxPopup"));
  _syntaxPopup->setAttribute(Qt::WA_StyledBackground);
  _syntaxPopup->setFixedSize(320, 380);
  _syntaxPopup->setStyleSheet(QStringLiteral(
      "QFrame#syntaxPopup {  background: palette(base);  border: 1px solid palette(mid);  border-radius: 8px;}"
      "QListWidget { border: none; background: palette(base); }"
      "QListWidget::item { padding: 3px 8px; }"
      "QLineEdit { padding: 4px 6px; }"));

  _syntaxFilter = new QLineEdit(_syntaxPopup);
  _syntaxFilter->setPlaceholderText(tr("Select Language Mode"));
  _syntaxFilter->setClearButtonEnabled(true);
  // The filter's events pass through this window's eventFilter() before the line edit handles
  // them.
  _syntaxFilter->installEventFilter(this);
  connect(_syntaxFilter, &QLineEdit::textChanged, this, &TextView::filterSyntaxList);

  _syntaxList = new QListWidget(_syntaxPopup);
  _syntaxList->setFrameShape(QFrame::NoFrame);
  _syntaxList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  _syntaxList->setTextElideMode(Qt::ElideRight);
  // Clicking or scrolling the list leaves the keyboard focus in the filter, so typing can go on.
  _syntaxList->setFocusPolicy(Qt::NoFocus);
  // Headers are enabled, so a click on one arrives here too and has to be dropped.
  connect(_syntaxList, &QListWidget::itemClicked, this, [this](QListWidgetItem* row) {
    if (row && isSelectable(row)) applySyntaxItem(row);
  });

  _syntaxEmptyLabel = new QLabel(tr("No matching languages"), _syntaxPopup);
  _syntaxEmptyLabel->setAlignment(Qt::AlignCenter);
  _syntaxEmptyLabel->setWordWrap(true);
  _syntaxEmptyLabel->hide();
  QPalette palette = _syntaxEmptyLabel->palette();
  palette.setColor(QPalette::WindowText, AppSettings::secondaryTextColor());
  _syntaxEmptyLabel->setPalette(palette);

  auto* column = new QVBoxLayout(_syntaxPopup);
  column->setContentsMargins(8, 8, 8, 8);
  column->setSpacing(6);
  column->addWidget(_syntaxFilter);
  column->addWidget(_syntaxList, 1);
  // The list and this label have the same stretch because filterSyntaxList() shows only one of
  // them at a time, in the same space.
  column->addWidget(_syntaxEmptyLabel, 1);
}

void TextView::fillSyntaxList() {
  _syntaxList->clear();
  auto* plain = new QListWidgetItem(tr("Plain Text"), _syntaxList);
  // The empty name is what _currentDefinition holds for plain text, which lets filterSyntaxList()
  // find this row as the current one.
  plain->setData(Qt::UserRole, QString());
  plain->setData(keywordsRole, QStringList{QStringLiteral("plain"), QStringLiteral("text"), QStringLiteral("txt"),
                                           QStringLiteral("none")});

  QString lastSection;
  const QList<syntax::Definition> definitions = syntaxRepository().definitions();
  for (const syntax::Definition& definition : definitions) {
    if (!definition.isValid() || definition.isHidden()) continue;
    // A header is added whenever the section differs from the previous row's, so the grouping
    // relies on definitions of one section following each other.
    if (definition.translatedSection() != lastSection) {
      lastSection = definition.translatedSection();
      auto* header = new QListWidgetItem(lastSection, _syntaxList);
      header->setData(headerRole, true);
      // Leaving out Qt::ItemIsSelectable is what makes click, apply and keyboard moves pass over
      // this row.
      header->setFlags(Qt::ItemIsEnabled);
      QFont bold = header->font();
      bold.setWeight(QFont::Bold);
      header->setFont(bold);
      header->setForeground(AppSettings::secondaryTextColor());
    }
    auto* row = new QListWidgetItem(definition.translatedName(), _syntaxList);
    // The row shows the translated name but stores the untranslated one, which definitionForName()
    // looks up. The line below adds it to the keywords too, so both names can be searched.
    row->setData(Qt::UserRole, definition.name());
    row->setData(keywordsRole, definition.extensions() << definition.name());
  }
}

// An empty or unknown name ends as plain text: the label stays "Plain Text", _currentDefinition
// becomes empty and the editor gets an invalid definition.
void TextView::setDefinitionByName(const QString& name) {
  QString label = tr("Plain Text");
  syntax::Definition definition;
  if (!name.isEmpty()) {
    definition = syntaxRepository().definitionForName(name);
    if (definition.isValid()) label = definition.translatedName();
  }
  _currentDefinition = definition.isValid() ? definition.name() : QString();
  _editor->setDefinition(definition);
  const QString text = label + QStringLiteral("  \u25BE");
  // The button's text is cut to a fixed width, so a long name cannot stretch the button; the
  // tooltip keeps it in full.
  _syntaxButton->setText(_syntaxButton->fontMetrics().elidedText(text, Qt::ElideRight, syntaxButtonTextWidth));
  _syntaxButton->setToolTip(tr("Syntax highlighting: %1").arg(label));
}

void TextView::showSyntaxPopup() {
  if (!_loaded) return;
  {
    // Clearing would emit textChanged and run the filter, but only if there was text. Blocking the
    // signal and calling the filter below makes it run exactly once in both cases.
    const QSignalBlocker blocker(_syntaxFilter);
    _syntaxFilter->clear();
  }
  filterSyntaxList(QString());

  const QSize size = _syntaxPopup->size();
  const QPoint below = _syntaxButton->mapToGlobal(QPoint(0, _syntaxButton->height() + 4));
  // Lines up the popup's right edge with the button's and leaves a gap of 4. For a button 120 wide
  // and a popup of 320 by 380 the offset is (-200, -384).
  const QPoint above = _syntaxButton->mapToGlobal(QPoint(_syntaxButton->width() - size.width(), -(size.height() + 4)));
  const QScreen* screen = _syntaxButton->screen();
  const QRect available = screen ? screen->availableGeometry() : QRect();
  _syntaxPopup->move(syntaxPopupPosition(above, below, size, available));
  _syntaxPopup->show();
  _syntaxPopup->raise();
  _syntaxPopup->activateWindow();
  _syntaxFilter->setFocus(Qt::OtherFocusReason);
  _syntaxFilter->selectAll();
}

void TextView::filterSyntaxList(const QString& text) {
  const QString query = text.trimmed();
  int visible = 0;
  QListWidgetItem* first = nullptr;
  QListWidgetItem* current = nullptr;
  for (int i = 0; i < _syntaxList->count(); ++i) {
    QListWidgetItem* row = _syntaxList->item(i);
    const bool header = isHeader(row);
    // Headers show only while the query is empty, so a search gives a flat list of matches.
    const bool shown = header ? query.isEmpty() : query.isEmpty() || rowMatches(row, query);
    row->setHidden(!shown);
    if (!shown || header) continue;
    ++visible;
    if (!first) first = row;
    if (!current && row->data(Qt::UserRole).toString() == _currentDefinition) current = row;
  }
  _syntaxList->setVisible(visible > 0);
  _syntaxEmptyLabel->setVisible(visible == 0);

  // Without a query the definition in use is preselected; with one, the first match is, even if
  // the current definition also matches.
  QListWidgetItem* target = query.isEmpty() && current ? current : first;
  if (!target) {
    _syntaxList->setCurrentItem(nullptr);
    return;
  }
  _syntaxList->setCurrentItem(target);
  _syntaxList->scrollToItem(target, query.isEmpty() ? QAbstractItemView::PositionAtCenter
                                                    : QAbstractItemView::PositionAtTop);
}

void TextView::applySyntaxItem(QListWidgetItem* row) {
  // The filter may have left no current row, so null is accepted here, and hidden rows and headers
  // are refused.
  if (!row || row->isHidden() || !isSelectable(row)) return;
  _syntaxPopup->hide();
  setDefinitionByName(row->data(Qt::UserRole).toString());
}

// Walks from the current row in the direction of step, which must not be zero, to the next
// visible, selectable row. With row 0 current and a header in row 1, a step of 1 selects row 2.
// There is no wrap-around: past either end the selection stays where it was.
void TextView::moveSyntaxSelection(int step) {
  const int count = _syntaxList->count();
  if (count == 0) return;
  int index = _syntaxList->currentRow();
  // With no current row the walk starts just outside the list, so a step of 1 tries row 0 first
  // and a step of -1 the last row.
  if (index < 0) index = step < 0 ? count : -1;
  for (index += step; index >= 0 && index < count; index += step) {
    QListWidgetItem* row = _syntaxList->item(index);
    if (row->isHidden() || !isSelectable(row)) continue;
    _syntaxList->setCurrentItem(row);
    _syntaxList->scrollToItem(row, QAbstractItemView::EnsureVisible);
    return;
  }
}
