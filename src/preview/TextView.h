// The text preview window: one file of the container decoded into a read-only
// code editor, with a list of its sibling files, word wrap, a floating find bar
// and a syntax mode popup; it follows the application's light or dark theme.
// Rule: once the core was reset after the window opened, no node id of the window
// is asked about again (it may name another container's file): the list is
// disabled and what is shown stays.
#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextCursor>

#include <functional>

class CodeEdit;
class ContainerFile;
class PreviewSession;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QListWidgetItem;
class QSplitter;
class QStandardItemModel;
class QTimer;
class QToolButton;
class QVBoxLayout;

class TextView : public QDialog {
  Q_OBJECT
public:
  enum FindStatus { Empty = 0, InvalidPattern = 1, NoResults = 2, Found = 3 };

  static constexpr int sidePanelMinimumWidth = 160;
  static constexpr int defaultSidePanelWidth = 220;
  static constexpr qint64 noteThreshold = 104857600;
  static constexpr int syntaxButtonTextWidth = 220;
  static constexpr int findBarMaximumWidth = 560;

  TextView(quint64 nodeId, PreviewSession* previewSession, QWidget* parent = nullptr);
  ~TextView() override;

  void openFile(quint64 nodeId);
  void loadCurrentFile();
  QString fileToolTip(quint64 nodeId) const;

  // Text search.
  void openFindBar();
  void closeFindBar();
  void runFind();
  void findNext();
  void findPrevious();
  void stepMatch(int step);
  void updateFindStatus();
  void setFindFieldError(bool on);
  void positionFindBar();

  // Syntax mode.
  void setDefinitionByName(const QString& name);
  void fillSyntaxList();
  void showSyntaxPopup();
  void filterSyntaxList(const QString& text);
  void applySyntaxItem(QListWidgetItem* row);
  void moveSyntaxSelection(int step);


  // For tests and the benchmark: what the window shows.
  CodeEdit* editor() const { return _editor; }
  QLabel* noteLabel() const { return _noteLabel; }
  // Why the file is not shown (empty while it is).
  QString message() const;
  QToolButton* wordWrapButton() const { return _wordWrapButton; }
  QToolButton* findButton() const { return _findButton; }
  QToolButton* syntaxButton() const { return _syntaxButton; }
  QToolButton* sidePanelToggle() const { return _sidePanelToggle; }
  QWidget* sidePanel() const { return _sidePanel; }
  QSplitter* splitter() const { return _splitter; }
  QListView* fileList() const { return _fileList; }
  QStandardItemModel* fileListModel() const { return _fileListModel; }
  QFrame* findBar() const { return _findBar; }
  QLineEdit* findField() const { return _findField; }
  QToolButton* caseToggle() const { return _caseToggle; }
  QToolButton* wholeWordToggle() const { return _wholeWordToggle; }
  QToolButton* regexToggle() const { return _regexToggle; }
  QLabel* findStatusLabel() const { return _findStatusLabel; }
  QTimer* findTimer() const { return _findTimer; }
  QFrame* syntaxPopup() const { return _syntaxPopup; }
  QLineEdit* syntaxFilter() const { return _syntaxFilter; }
  QListWidget* syntaxList() const { return _syntaxList; }
  QLabel* syntaxEmptyLabel() const { return _syntaxEmptyLabel; }
  quint64 currentNodeId() const { return _currentNodeId; }
  bool isLoaded() const { return _loaded; }
  int sidePanelWidth() const { return _sidePanelWidth; }
  bool isSidePanelVisible() const { return _sidePanelVisible; }
  QString detectedDefinition() const { return _detectedDefinition; }
  QString currentDefinition() const { return _currentDefinition; }
  const QList<QTextCursor>& matches() const { return _matches; }
  int currentMatch() const { return _currentMatch; }
  FindStatus findStatus() const { return FindStatus(_findStatus); }
  bool moreThanLimit() const { return _moreThanLimit; }
  QString patternError() const { return _patternError; }
  int firstVisibleLine() const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void buildBottomBar();
  void buildFindBar();
  void buildSyntaxPopup();
  void buildSidePanel();
  void buildShortcuts();
  void applyTheme();
  void applyNoteStyle();
  void updateTitle();
  void showLoadMessage(const QString& text);
  // "File could not be read." and why, from what the log recorded since `mark`.
  QString unreadableMessage(const ContainerFile& file, quint64 mark) const;
  void showText(const QString& fileName, QByteArray bytes);
  void setLoadedControls(bool loaded);
  void fillFileList();
  void selectCurrentFileRow();
  void setSidePanelVisible(bool on);
  void applySidePanelWidth();
  void restoreSidePanelSettings();
  void saveSidePanelSettings();
  void rememberFirstVisibleLine();
  bool scrollToLine(int line);
  void scheduleScrollToLine(quint64 nodeId, int line, int attempt);
  void showCurrentMatch();
  bool filterKey(QObject* watched, QKeyEvent* event);
  void onStoreReset();
  bool stale() const;

  CodeEdit* _editor = nullptr;
  QWidget* _bottomBar = nullptr;
  QLabel* _noteLabel = nullptr;
  QLabel* _messageLabel = nullptr;
  QToolButton* _wordWrapButton = nullptr;
  QToolButton* _findButton = nullptr;
  QToolButton* _syntaxButton = nullptr;
  QFrame* _findBar = nullptr;
  QLineEdit* _findField = nullptr;
  QToolButton* _caseToggle = nullptr;
  QToolButton* _wholeWordToggle = nullptr;
  QToolButton* _regexToggle = nullptr;
  QLabel* _findStatusLabel = nullptr;
  QToolButton* _previousMatchButton = nullptr;
  QToolButton* _nextMatchButton = nullptr;
  QToolButton* _closeFindButton = nullptr;
  QFrame* _syntaxPopup = nullptr;
  QLineEdit* _syntaxFilter = nullptr;
  QListWidget* _syntaxList = nullptr;
  QLabel* _syntaxEmptyLabel = nullptr;
  QTimer* _findTimer = nullptr;
  quint64 _currentNodeId = 0;
  PreviewSession* _previewSession = nullptr;
  QSplitter* _splitter = nullptr;
  QWidget* _sidePanel = nullptr;
  QListView* _fileList = nullptr;
  QStandardItemModel* _fileListModel = nullptr;
  QToolButton* _sidePanelToggle = nullptr;
  QHash<quint64, int> _rememberedLines;
  int _sidePanelWidth = 0;
  bool _sidePanelVisible = false;
  QVBoxLayout* _mainLayout = nullptr;
  QList<QTextCursor> _matches;
  QString _detectedDefinition;
  QString _currentDefinition;
  QString _patternError;
  int _currentMatch = -1;
  int _findStatus = Empty;
  bool _moreThanLimit = false;
  bool _fieldErrorShown = false;
  bool _loaded = false;
  bool _shownOnce = false;
  int _generation = 0;  // the core's generation the window reads in
};

// The icon button of the bottom bar and the find bar: a 20 x 20 rendering of an
// SVG resource, icon only, never taking the keyboard focus.
QToolButton* makeIconButton(QWidget* parent, const QString& svgPath, const QString& toolTip);
// One option toggle of the find bar.
QToolButton* makeToggleButton(QWidget* parent, const QString& text, const QString& toolTip);
