// The side panel of the text view: the list of the preview session's files, the
// splitter beside the editor and the panel's stored visibility and width.
// Rule: the width is written only while the panel is shown, so a hidden panel
// never overwrites the width the user last gave it. Nodes are read only as the
// core's copies, never through a pointer into the store.
#include "preview/TextView.h"

#include <QDateTime>
#include <QFileInfo>
#include <QListView>
#include <QSettings>
#include <QSplitter>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include "browser/FileDelegate.h"
#include "browser/FileIconProvider.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "core/UiHelpers.h"
#include "preview/CodeEdit.h"
#include "preview/PreviewSession.h"

namespace {

// Each row carries its node id under this role, and the click handler reads it back from there.
// The tests ask for Qt::UserRole + 10 as a plain number, so a change here must be made there too.
constexpr int nodeIdRole = Qt::UserRole + 10;
const char* const visibleKey = "TextView/sidePanelVisible";
const char* const widthKey = "TextView/sidePanelWidth";

// The caller owns the returned object; both callers put it straight into a unique_ptr.
QSettings* openSettings() {
  return new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Stowbox"), QStringLiteral("Stowbox"));
}

}  // namespace

// Needs _editor to exist, since it goes into the splitter here. Restoring the settings comes
// later, because that uses the panel and the splitter made here.
void TextView::buildSidePanel() {
  _sidePanel = new QWidget(this);
  _sidePanel->setMinimumWidth(sidePanelMinimumWidth);
  auto* column = new QVBoxLayout(_sidePanel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  _fileListModel = new QStandardItemModel(this);
  _fileList = new QListView(_sidePanel);
  _fileList->setModel(_fileListModel);
  _fileList->setItemDelegate(new FileDelegate(0));
  // A view does not take ownership of its delegate, so the list is made its parent and deletes it.
  _fileList->itemDelegate()->setParent(_fileList);
  _fileList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  _fileList->setSelectionMode(QAbstractItemView::SingleSelection);
  _fileList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  _fileList->setFrameShape(QFrame::NoFrame);
  _fileList->setTextElideMode(Qt::ElideRight);
  column->addWidget(_fileList);
  const auto open = [this](const QModelIndex& index) { openFile(index.data(nodeIdRole).toULongLong()); };
  connect(_fileList, &QListView::clicked, this, open);
  connect(_fileList, &QListView::activated, this, open);

  _splitter = new QSplitter(Qt::Horizontal, this);
  _splitter->addWidget(_sidePanel);
  _splitter->addWidget(_editor);
  // A drag stops at the panel's minimum width instead of folding it away, so hiding goes through
  // setSidePanelVisible alone.
  _splitter->setChildrenCollapsible(false);
  _splitter->setHandleWidth(6);
  // With factors 0 and 1, a wider window gives its extra space to the editor and the panel keeps
  // its width.
  _splitter->setStretchFactor(0, 0);
  _splitter->setStretchFactor(1, 1);
  connect(_splitter, &QSplitter::splitterMoved, this, [this] {
    if (!_sidePanelVisible) return;
    _sidePanelWidth = _splitter->sizes().first();
    saveSidePanelSettings();
  });
}

// Rows are added in session order, one for each position, because selectCurrentFileRow uses the
// session's index as the row number.
void TextView::fillFileList() {
  _fileListModel->clear();
  if (!_previewSession) return;
  for (int position = 0; position < _previewSession->count(); ++position) {
    const quint64 id = _previewSession->idAt(position);
    // Without a usable core the row still gets added, with an empty name, so rows and session
    // positions stay in step.
    const QString name = stowCore && !stale() ? stowCore->fileName(id) : QString();
    auto* row = new QStandardItem(name);
    if (fileIconProvider) row->setIcon(fileIconProvider->fileIcon(QFileInfo(name)));
    row->setEditable(false);
    row->setData(id, nodeIdRole);
    row->setData(fileToolTip(id), Qt::ToolTipRole);
    row->setData(QSize(sidePanelMinimumWidth, 24), Qt::SizeHintRole);
    _fileListModel->appendRow(row);
  }
  selectCurrentFileRow();
}

void TextView::selectCurrentFileRow() {
  if (!_fileList || !_fileListModel || !_previewSession) return;
  const int row = _previewSession->indexOf(_currentNodeId);
  // A current file outside the session leaves the selection as it is.
  if (row < 0) return;
  const QModelIndex index = _fileListModel->index(row, 0);
  _fileList->setCurrentIndex(index);
  if (_fileList->visualRect(index).isEmpty()) _fileList->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

QString TextView::fileToolTip(quint64 nodeId) const {
  if (!stowCore || stale()) return QString();
  // Copied out under the store's lock: a task may change the tree while the list is built.
  const StowboxCore::NodeInfo node = stowCore->nodeInfo(nodeId);
  if (!node.found) return QString();
  const QString size = formatSize(node.size);
  const QDateTime time = QDateTime::fromMSecsSinceEpoch(qint64(node.time), Qt::LocalTime);
  // A time that cannot be shown leaves the size alone as the tip.
  if (!time.isValid()) return size;
  const QLocale locale = appSettings ? appSettings->mainGroup().locale : QLocale();
  const QString when = locale.toString(time.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                       time.toString(QStringLiteral("HH:mm:ss"));
  // Both values go in with one arg call, so a percent sign in the first is not taken for a
  // placeholder of the second.
  return tr("%1, modified %2").arg(size, when);
}

void TextView::setSidePanelVisible(bool on) {
  // Set before the width is applied, because applySidePanelWidth reads the flag. Nothing is saved
  // here.
  _sidePanelVisible = on;
  _sidePanel->setVisible(on);
  if (QSplitterHandle* handle = _splitter->handle(1)) handle->setVisible(on);
  if (on) applySidePanelWidth();
}

void TextView::applySidePanelWidth() {
  if (!_splitter || _sidePanelWidth <= 0) return;
  const QList<int> sizes = _splitter->sizes();
  if (sizes.size() < 2) return;
  const int total = sizes.at(0) + sizes.at(1);
  if (total <= 0) return;
  const int first = _sidePanelVisible ? _sidePanelWidth : 0;
  // With 1000 pixels to share and a width of 300 the editor gets 700. If the panel leaves less
  // than the editor's minimum, the sum exceeds the total and the splitter scales both to fit.
  const int second = qMax(total - _sidePanelWidth, _editor->minimumSizeHint().width());
  _splitter->setSizes({first, second});
}

void TextView::restoreSidePanelSettings() {
  std::unique_ptr<QSettings> settings(openSettings());
  const bool visible = settings->value(QLatin1String(visibleKey), false).toBool();
  // A stored 50 becomes 160, and so does text that is no number, which toInt reads as 0.
  _sidePanelWidth = qMax(settings->value(QLatin1String(widthKey), defaultSidePanelWidth).toInt(), sidePanelMinimumWidth);
  {
    // Setting the button must not run what a user's toggle runs, which would save during the
    // restore; the visibility is applied below instead.
    const QSignalBlocker blocker(_sidePanelToggle);
    _sidePanelToggle->setChecked(visible);
  }
  setSidePanelVisible(visible);
}

void TextView::saveSidePanelSettings() {
  std::unique_ptr<QSettings> settings(openSettings());
  settings->setValue(QLatin1String(visibleKey), _sidePanelVisible);
  // Hiding a panel of 300 stores false and leaves the 300 in the file for the next time it is
  // shown.
  if (_sidePanelVisible) settings->setValue(QLatin1String(widthKey), _sidePanelWidth);
  settings->sync();
}
