// Loading a file into the text view and switching between files, with the line
// each file was left at. Rule: a file whose bytes, text and document would not fit
// in memory is refused with a message before anything large is allocated, and an
// allocation that fails anyway ends in the same message, never in a crash.
#include "preview/TextView.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include <new>

#include "core/StowboxCore.h"
#include "core/UiHelpers.h"
#include "platform/AvailableMemory.h"
#include "preview/CodeEdit.h"
#include "preview/ContainerFile.h"
#include "preview/PreviewGeneration.h"
#include "preview/PreviewSession.h"
#include "preview/SyntaxModeSelector.h"
#include "preview/TextMemoryCost.h"
#include "preview/TextViewDecode.h"
#include "store/Veltra.h"

// `_loaded` and the buttons change together here. The flag also decides whether a line is
// remembered and whether a delayed scroll still applies.
void TextView::setLoadedControls(bool loaded) {
  _loaded = loaded;
  _syntaxButton->setEnabled(loaded);
  _findButton->setEnabled(loaded);
  _wordWrapButton->setEnabled(loaded);
}

// Asks isHidden, not isVisible: a message set before the window itself is shown counts as well.
QString TextView::message() const { return _messageLabel->isHidden() ? QString() : _messageLabel->text(); }

// Leaves no trace of the previous file: without the cleared editor its text would stay behind the
// message.
void TextView::showLoadMessage(const QString& text) {
  setLoadedControls(false);
  setDefinitionByName(QString());
  _editor->clear();
  _messageLabel->setText(text);
  _messageLabel->show();
}

// `mark` is the log position taken when the load began, so a failure from an earlier file is not
// given as this one's reason.
QString TextView::unreadableMessage(const ContainerFile& file, quint64 mark) const {
  if (file.stale()) return tr("File is not available.");
  const QString reason = stowCore->readFailureReason(mark);
  return reason.isEmpty() ? tr("File could not be read.") : tr("File could not be read.") + QLatin1Char('\n') + reason;
}

// Ends either in showText or in a message. The checks run from cheap to costly, and the buffer is
// allocated only after the memory check and the open have passed.
void TextView::loadCurrentFile() {
  _noteLabel->hide();
  _messageLabel->hide();
  if (_currentNodeId == 0 || !stowCore || stale()) {
    showLoadMessage(tr("File is not available."));
    return;
  }
  // The cost estimate reads the file too: its refusal is this load's reason.
  const quint64 mark = stowCore->logMark();
  const QString fileName = stowCore->fileName(_currentNodeId);
  const qint64 size = stowCore->veltra() ? qint64(stowCore->veltra()->size(_currentNodeId)) : 0;
  // What the large-file question names is what the refusal names.
  const quint64 need = size > 0 ? textOpenCost(_currentNodeId, quint64(size)) : 0;
  // Built before the large allocations, so the bad_alloc handler has its text ready.
  const QString refusal =
      tr("There is not enough memory to show this file: opening it takes at least %1.").arg(formatSize(need));
  if (size > 0 && !fitsInAvailableMemory(need)) {
    showLoadMessage(refusal);
    return;
  }

  ContainerFile file(_currentNodeId, size);
  if (!file.open(QIODevice::ReadOnly)) {
    showLoadMessage(unreadableMessage(file, mark));
    return;
  }
  // Tested after the open, so an empty file that cannot be opened reports the failure instead.
  if (size == 0) {
    showLoadMessage(tr("File is empty."));
    return;
  }
  try {
    // Left unfilled because the read has to overwrite all of it; a short read counts as a failure
    // and the buffer is dropped.
    QByteArray bytes(size, Qt::Uninitialized);
    if (file.read(bytes.data(), size) != size) {
      bytes = QByteArray();
      showLoadMessage(unreadableMessage(file, mark));
      return;
    }
    file.close();
    showText(fileName, std::move(bytes));
  } catch (const std::bad_alloc&) {
    // Frees a partly built document before the message needs memory of its own.
    _editor->clear();
    showLoadMessage(refusal);
  }
}

void TextView::showText(const QString& fileName, QByteArray bytes) {
  // Taken now, because the bytes are moved away below.
  const qint64 size = bytes.size();
  const syntax::Definition detected = syntaxRepository().definitionForFileName(fileName);
  _detectedDefinition = detected.isValid() ? detected.name() : QString();
  // Set before the text, so the new text is never shown in the previous file's mode.
  setDefinitionByName(_detectedDefinition);

  _editor->setPlainText(decodeText(std::move(bytes)));
  QTextCursor start(_editor->document());
  start.movePosition(QTextCursor::Start);
  _editor->setTextCursor(start);

  setLoadedControls(true);
  if (size > noteThreshold) {
    _noteLabel->setText(tr("The whole file is loaded into memory: %1.").arg(formatSize(quint64(size))));
    _noteLabel->show();
  }
}

void TextView::openFile(quint64 nodeId) {
  if (nodeId == 0 || nodeId == _currentNodeId) return;
  // After a reset the id may name a file of another container.
  if (stale()) return;
  // Has to come before the id changes and the editor is refilled, or the old position would be
  // stored under the new file.
  rememberFirstVisibleLine();
  if (_previewSession) {
    const int position = _previewSession->indexOf(nodeId);
    if (position >= 0) _previewSession->setCurrentIndex(position);
  }
  _currentNodeId = nodeId;
  updateTitle();
  loadCurrentFile();

  // An unvisited file gives 1, which needs no scroll.
  const int line = _rememberedLines.value(nodeId, 1);
  if (_loaded && line > 1) {
    const QTextBlock block = _editor->document()->findBlockByNumber(line - 1);
    if (block.isValid()) {
      _editor->setTextCursor(QTextCursor(block));
      if (!scrollToLine(line)) scheduleScrollToLine(nodeId, line, 0);
    }
  }
  selectCurrentFileRow();
}

// Counts from 1. A wrapped line is one block, so its number holds whichever of its rows is on top.
int TextView::firstVisibleLine() const { return _editor->cursorForPosition(QPoint(0, 0)).blockNumber() + 1; }

void TextView::rememberFirstVisibleLine() {
  if (_currentNodeId == 0 || !_loaded) return;
  _rememberedLines.insert(_currentNodeId, firstVisibleLine());
}

bool TextView::scrollToLine(int line) {
  QScrollBar* bar = _editor->verticalScrollBar();
  if (bar->maximum() < line - 1) return false;
  bar->setValue(line - 1);
  return true;
}

// Each try waits for the event loop, giving the layout time to extend the range. After three
// repeats the fourth run sets the value anyway and the bar limits it to its maximum. With `this`
// as context, the timer is dropped along with the view.
void TextView::scheduleScrollToLine(quint64 nodeId, int line, int attempt) {
  QTimer::singleShot(0, this, [this, nodeId, line, attempt] {
    // Another file may have been opened in the meantime, and the line belongs to the old one.
    if (_currentNodeId != nodeId || !_loaded) return;
    QScrollBar* bar = _editor->verticalScrollBar();
    if (bar->maximum() < line - 1 && attempt < 3) {
      scheduleScrollToLine(nodeId, line, attempt + 1);
      return;
    }
    bar->setValue(line - 1);
  });
}
