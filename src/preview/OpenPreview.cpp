// The preview dispatcher. Synchronous on the GUI thread: it returns once the viewer
// was built and shown, or the user declined. The file name in the large-file box
// is plain text, never markup.
#include "preview/OpenPreview.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>

#include "browser/ItemFile.h"
#include "core/StowboxCore.h"
#include "core/UiHelpers.h"
#include "preview/CreatePreviewSession.h"
#include "preview/ImageView.h"
#include "preview/MediaViewInstance.h"
#include "preview/OpenWithDialog.h"
#include "preview/PreviewGeneration.h"
#include "preview/PreviewSession.h"
#include "preview/TextMemoryCost.h"
#include "preview/TextView.h"
#include "store/Veltra.h"

namespace {

// Turns a file row into an open viewer. The kind comes from the row's name or, failing that, from
// the chooser's result code, and it selects a factory from one map shared by the whole process.
// Size and memory are settled before the session is created, so a refusal leaves nothing to free.
QMap<PreviewKind, PreviewFactory>& factories() {
  // Filled on the first call, so an entry set by setPreviewFactory replaces a default and is not
  // overwritten by it later.
  static QMap<PreviewKind, PreviewFactory> map = {
      {PreviewKind::Image, [](quint64 id, PreviewSession* session) -> QWidget* { return new ImageView(id, session); }},
      {PreviewKind::Text, [](quint64 id, PreviewSession* session) -> QWidget* { return new TextView(id, session); }},
      {PreviewKind::Media, openMediaPreview},
  };
  return map;
}

// The codes start at 2, so a dialog that was rejected (0) or merely accepted (1) gives None, and
// openPreview stops.
PreviewKind chosenKind(int result) {
  switch (result) {
    case 2: return PreviewKind::Text;
    case 3: return PreviewKind::Image;
    case 4: return PreviewKind::Media;
    default: return PreviewKind::None;
  }
}

// Without a core the size is 0, which stays under the threshold, so no question is asked.
quint64 fileSize(quint64 id) { return stowCore ? stowCore->nodeInfo(id).size : 0; }

}  // namespace

void setPreviewFactory(PreviewKind kind, PreviewFactory factory) { factories()[kind] = std::move(factory); }

bool confirmLargeFile(ItemFile* item, quint64 size, quint64 memory, QWidget* parent) {
  QMessageBox box(parent);
  box.setIcon(QMessageBox::Warning);
  box.setTextFormat(Qt::PlainText);
  box.setText(QObject::tr("The file %1 is large: %2.")
                  .arg(item ? item->data(Qt::DisplayRole).toString() : QString(), formatSize(size)));
  box.setInformativeText(QObject::tr("Opening it takes at least %1 of memory. Continue?").arg(formatSize(memory)));
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  // The texts can be set only now: setStandardButtons creates the buttons.
  box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("QPushButton", "Yes"));
  box.button(QMessageBox::No)->setText(QCoreApplication::translate("QPushButton", "No"));
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void openPreview(ItemFile* item, QWidget* parent) {
  if (!item || item->itemType() != ItemFile::File) return;
  PreviewGeneration::instance();
  PreviewKind kind = classifyPreviewName(item->data(Qt::DisplayRole).toString());
  if (kind == PreviewKind::None) {
    OpenWithDialog chooser(item, parent);
    kind = chosenKind(chooser.exec());
    if (kind == PreviewKind::None) return;
  }

  const quint64 id = item->node();
  const quint64 size = fileSize(id);
  bool waitCursor = false;
  // Strictly above: a file of exactly 104857600 bytes opens unasked.
  if ((kind == PreviewKind::Text || kind == PreviewKind::Image) && size > largePreviewThreshold) {
    const quint64 memory = kind == PreviewKind::Text ? textOpenCost(id, size) : size * imageMemoryFactor;
    if (!confirmLargeFile(item, size, memory, parent)) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    waitCursor = true;
  }

  PreviewSession* session = createPreviewSession(item);
  // A copy, so the running factory survives even if its map entry is replaced meanwhile. A kind
  // with no entry gives a null factory.
  const PreviewFactory factory = factories().value(kind);
  QWidget* window = factory ? factory(id, session) : nullptr;
  // No factory took the session over, so it is freed here.
  if (!factory) delete session;
  if (window) {
    // No pointer to the window is kept here, so it must free itself when closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->setModal(false);
    window->show();
    window->raise();
    window->activateWindow();
  }
  // Override cursors form a stack: restoring without having set one would remove another caller's.
  if (waitCursor) QGuiApplication::restoreOverrideCursor();
}
