// Construction of the text view, its bottom bar, shortcuts, theme and window
// events. The order of construction matters: the syntax list is filled last,
// after the first load, and the theme is applied before the text arrives so the
// highlighter colours the document once.
#include "preview/TextView.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStandardItemModel>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "browser/FileIconProvider.h"
#include "core/AppSettings.h"
#include "core/Application.h"
#include "core/StowboxCore.h"
#include "core/UiHelpers.h"
#include "preview/CascadeWindow.h"
#include "preview/CodeEdit.h"
#include "preview/PreviewGeneration.h"
#include "preview/PreviewSession.h"
#include "preview/SyntaxModeSelector.h"

// Draws the SVG once into a transparent pixmap, so the icon does not change with the theme
// afterwards. The button belongs to parent, and callers add their own connections and checkable
// state.
QToolButton* makeIconButton(QWidget* parent, const QString& svgPath, const QString& toolTip) {
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(svgPath);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  // Painting has to end before the pixmap is copied into the icon, because a pixmap should not be
  // copied while a painter is active on it.
  painter.end();

  auto* button = new QToolButton(parent);
  button->setIcon(QIcon(pixmap));
  button->setIconSize(QSize(20, 20));
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setToolTip(toolTip);
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

// Builds the widgets first, then connects what depends on them, then loads the file. The
// generation is taken at construction, so a later reset of the store makes stale() true for the
// rest of the window's life.
TextView::TextView(quint64 nodeId, PreviewSession* previewSession, QWidget* parent)
    : QDialog(parent), _currentNodeId(nodeId), _previewSession(previewSession),
      _generation(PreviewGeneration::current()) {
  // The window becomes the session's parent and deletes it along with its other children. A null
  // session is accepted, as the tests pass one.
  if (_previewSession) _previewSession->setParent(this);
  connect(PreviewGeneration::instance(), &PreviewGeneration::storeReset, this, [this] { onStoreReset(); });

  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  updateTitle();
  resize(900, 700);

  _mainLayout = new QVBoxLayout(this);
  _mainLayout->setContentsMargins(0, 0, 0, 0);
  _mainLayout->setSpacing(0);

  _noteLabel = new QLabel(this);
  _noteLabel->setWordWrap(true);
  _noteLabel->setTextFormat(Qt::PlainText);
  _noteLabel->hide();
  _noteLabel->setAttribute(Qt::WA_StyledBackground);
  // What keeps a file from showing is said here, never put into the editor,
  // where it would read as the file's first line.
  _messageLabel = new QLabel(this);
  _messageLabel->setObjectName(QStringLiteral("loadMessage"));
  _messageLabel->setWordWrap(true);
  _messageLabel->setTextFormat(Qt::PlainText);
  _messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  _messageLabel->hide();
  _messageLabel->setAttribute(Qt::WA_StyledBackground);
  applyNoteStyle();

  _editor = new CodeEdit(this);

  // The cast gives null under a plain QApplication, as in a QTEST_MAIN test; the window then works
  // but does not follow theme changes.
  if (auto* app = qobject_cast<Application*>(QCoreApplication::instance())) {
    connect(app, &Application::osThemeChanged, this, [this] {
      applyNoteStyle();
      applyTheme();
    });
  }

  _findTimer = new QTimer(this);
  // Each start() restarts the single shot, so a series of quick edits leads to one search, 150 ms
  // after the last of them.
  _findTimer->setSingleShot(true);
  _findTimer->setInterval(150);
  connect(_findTimer, &QTimer::timeout, this, &TextView::runFind);
  // A change of the scroll range can show or hide the scroll bar, which changes the room the
  // floating find bar has.
  connect(_editor->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { positionFindBar(); });

  buildBottomBar();
  buildFindBar();
  buildSyntaxPopup();
  buildSidePanel();

  _mainLayout->addWidget(_noteLabel);
  _mainLayout->addWidget(_messageLabel);
  _mainLayout->addWidget(_splitter, 1);
  _mainLayout->addWidget(_bottomBar);

  // The field exists only after buildFindBar(), and buildShortcuts() likewise reads the find bar
  // and its toggles, so neither may move above the build calls.
  connect(_findField, &QLineEdit::textChanged, this, [this] { _findTimer->start(); });
  buildShortcuts();

  applyTheme();
  fillFileList();
  restoreSidePanelSettings();
  loadCurrentFile();
  fillSyntaxList();
}

// Runs while the child widgets still exist, since QWidget deletes them only after this body. The
// settings object may be gone already at that point, hence the check.
TextView::~TextView() {
  saveSidePanelSettings();
  if (appSettings) appSettings->saveGeometry(this);
}

// The secondary text colour is written into the style sheet as a fixed value, so this has to run
// again after a theme change. Both labels must exist before the first call.
void TextView::applyNoteStyle() {
  _noteLabel->setStyleSheet(QStringLiteral("QLabel { background: palette(alternate-base); color: %1; padding: 6px 12px; }")
                                .arg(AppSettings::secondaryTextColor().name()));
  _messageLabel->setStyleSheet(QStringLiteral("QLabel { background: palette(alternate-base); padding: 16px 12px; }"));
}

void TextView::buildBottomBar() {
  _bottomBar = new QWidget(this);
  auto* row = new QHBoxLayout(_bottomBar);
  row->setContentsMargins(8, 4, 8, 4);
  row->setSpacing(6);

  _sidePanelToggle = makeIconButton(_bottomBar, QStringLiteral(":/control/sidebar"), tr("File list"));
  _sidePanelToggle->setCheckable(true);
  _sidePanelToggle->setStyleSheet(QStringLiteral(
      "QToolButton { border: none; background: transparent; }"
      "QToolButton:hover { background: palette(alternate-base); }"
      "QToolButton:checked { border: none; background: palette(mid); }"));
  // toggled also fires when code changes the checked state, so saving and moving the focus happen
  // then too. The button itself takes no focus, which is why the handler hands it to the list or
  // back to the editor.
  connect(_sidePanelToggle, &QToolButton::toggled, this, [this](bool on) {
    setSidePanelVisible(on);
    saveSidePanelSettings();
    if (on)
      _fileList->setFocus(Qt::OtherFocusReason);
    else
      _editor->setFocus(Qt::OtherFocusReason);
  });

  _wordWrapButton = makeIconButton(_bottomBar, QStringLiteral(":/control/word-wrap"),
                                   tr("Word Wrap (%1)").arg(QKeySequence(Qt::ALT | Qt::Key_Z).toString(QKeySequence::NativeText)));
  _wordWrapButton->setCheckable(true);
  _wordWrapButton->setChecked(false);
  connect(_wordWrapButton, &QToolButton::toggled, this, [this](bool on) {
    _editor->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  });

  _findButton = makeIconButton(_bottomBar, QStringLiteral(":/control/search"),
                               tr("Find (%1)").arg(QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText)));
  connect(_findButton, &QToolButton::clicked, this, &TextView::openFindBar);

  _syntaxButton = new QToolButton(_bottomBar);
  _syntaxButton->setAutoRaise(true);
  _syntaxButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  _syntaxButton->setFocusPolicy(Qt::NoFocus);
  _syntaxButton->setCursor(Qt::PointingHandCursor);
  _syntaxButton->setText(tr("Plain Text"));
  _syntaxButton->setToolTip(tr("Syntax highlighting: %1").arg(tr("Plain Text")));
  connect(_syntaxButton, &QToolButton::clicked, this, &TextView::showSyntaxPopup);

  row->addWidget(_sidePanelToggle);
  row->addStretch();
  row->addWidget(_wordWrapButton);
  row->addWidget(_findButton);
  row->addSpacing(8);
  row->addWidget(_syntaxButton);
}

void TextView::buildShortcuts() {
  auto* find = new QShortcut(QKeySequence::Find, this);
  connect(find, &QShortcut::activated, this, &TextView::openFindBar);
  auto* next = new QShortcut(QKeySequence::FindNext, this);
  // With the bar hidden there are no highlights to step through, so the key opens the bar, and
  // with it a search, instead of moving the selection unseen.
  connect(next, &QShortcut::activated, this, [this] { _findBar->isVisible() ? findNext() : openFindBar(); });
  auto* previous = new QShortcut(QKeySequence::FindPrevious, this);
  connect(previous, &QShortcut::activated, this, [this] { _findBar->isVisible() ? findPrevious() : openFindBar(); });
  auto* wrap = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Z), this);
  connect(wrap, &QShortcut::activated, this, [this] {
    // Going through the button keeps its checked state and the wrap mode in step. The check is
    // needed because toggle() also works on a disabled button.
    if (_wordWrapButton->isEnabled()) _wordWrapButton->toggle();
  });

  const std::pair<QKeySequence, QToolButton*> toggles[] = {
      {QKeySequence(Qt::ALT | Qt::Key_C), _caseToggle},
      {QKeySequence(Qt::ALT | Qt::Key_W), _wholeWordToggle},
      {QKeySequence(Qt::ALT | Qt::Key_R), _regexToggle},
  };
  for (const auto& [keys, button] : toggles) {
    // The find bar as parent limits these keys to the time it is visible; a shortcut whose parent
    // widget is hidden does not fire. Otherwise Alt+C would change an option the user cannot see.
    auto* shortcut = new QShortcut(keys, _findBar);
    connect(shortcut, &QShortcut::activated, button, &QToolButton::toggle);
  }
}

// Takes the theme the repository finds for the palette, or else its default dark or light one. The
// choice rests on the base colour's lightness from 0 to 255: black gives 0 and the dark theme,
// white gives 255 and the light one.
void TextView::applyTheme() {
  const syntax::Repository& repository = syntaxRepository();
  const QPalette palette = QApplication::palette();
  syntax::Theme theme = repository.themeForPalette(palette);
  if (!theme.isValid()) {
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    theme = repository.defaultTheme(dark ? syntax::Repository::DarkTheme : syntax::Repository::LightTheme);
  }
  _editor->setTheme(theme);
}

bool TextView::stale() const { return !PreviewGeneration::isCurrent(_generation); }

// The name is asked for only while the node id still belongs to the open store. Without a core,
// after a reset or for an unnamed node it stays empty and the general title is used.
void TextView::updateTitle() {
  const QString name = stowCore && !stale() ? stowCore->fileName(_currentNodeId) : QString();
  setWindowTitle(name.isEmpty() ? tr("Text viewer") : visibleName(name));
  if (fileIconProvider) setWindowIcon(fileIconProvider->fileIcon(QFileInfo(name)));
}

void TextView::onStoreReset() {
  // Rows and tool tips stay readable; only picking another file would read.
  _fileList->setEnabled(false);
}

// Escape closes one layer at a time: the syntax popup, then the find bar, and only with both
// hidden does the dialog itself get the key and close.
void TextView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (_syntaxPopup->isVisible()) {
      _syntaxPopup->hide();
      return;
    }
    if (_findBar->isVisible()) {
      closeFindBar();
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

bool TextView::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested before the cast, since only a key press may be treated as a QKeyEvent.
  // Returning true keeps the key from the watched field and from the dialog behind it.
  if (event->type() == QEvent::KeyPress && filterKey(watched, static_cast<QKeyEvent*>(event))) return true;
  return QDialog::eventFilter(watched, event);
}

// Returns true for the keys it used up. Enter has to be among them, or it could go on to the
// dialog and press a default button; other keys return false and reach the field as ordinary
// typing.
bool TextView::filterKey(QObject* watched, QKeyEvent* event) {
  const int key = event->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (watched == _findField) {
    if (key == Qt::Key_Escape) {
      closeFindBar();
      return true;
    }
    if (enter) {
      if (event->modifiers() & Qt::ShiftModifier)
        findPrevious();
      else
        findNext();
      return true;
    }
    return false;
  }
  if (watched == _syntaxFilter) {
    switch (key) {
      case Qt::Key_Escape: _syntaxPopup->hide(); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter: applySyntaxItem(_syntaxList->currentItem()); return true;
      // The focus stays in the filter field while the arrows move the list's selection, so typing
      // and choosing can alternate.
      case Qt::Key_Up: moveSyntaxSelection(-1); return true;
      case Qt::Key_Down: moveSyntaxSelection(+1); return true;
      default: return false;
    }
  }
  return false;
}

void TextView::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  positionFindBar();
  // Before the first show the splitter's sizes come from size hints, not from the
  // user: taking them would overwrite the stored width before it is applied.
  if (_shownOnce && _sidePanelVisible && !_splitter->sizes().isEmpty()) _sidePanelWidth = _splitter->sizes().first();
}

void TextView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!_shownOnce) {
    // Restored while _shownOnce is still false, so a resize it causes does not overwrite the side
    // panel's stored width. The cascade follows because it has to start from the restored
    // position.
    if (appSettings) appSettings->restoreGeometry(this);
    _shownOnce = true;
    cascadeWindow(this);
    // The splitter has no sizes of its own until the layout placed it.
    _mainLayout->activate();
    applySidePanelWidth();
    _editor->setFocus(Qt::OtherFocusReason);
  }
  // Done at every show, after the first-show steps, because those can change the editor's size and
  // place.
  positionFindBar();
}

void TextView::hideEvent(QHideEvent* event) {
  // Closing a dialog hides it, so the geometry is stored then and not only at destruction.
  if (appSettings) appSettings->saveGeometry(this);
  QDialog::hideEvent(event);
}
