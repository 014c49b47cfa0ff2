// Counts the core's resets for the previews. The counter is atomic because the
// readers of other threads test it; the signal is emitted on the GUI thread only.
#include "preview/PreviewGeneration.h"

#include <QCoreApplication>

#include <atomic>

#include "core/StowboxCore.h"

namespace {

std::atomic<int> generationCounter{1};

}  // namespace

PreviewGeneration::PreviewGeneration(QObject* parent) : QObject(parent) {
  if (stowCore) {
    connect(stowCore, &StowboxCore::stateChange, this, [](StowboxCore::State state) {
      if (state == StowboxCore::Nothing) advance();
    });
  }
}

PreviewGeneration* PreviewGeneration::instance() {
  static PreviewGeneration* notifier = new PreviewGeneration(QCoreApplication::instance());
  return notifier;
}

int PreviewGeneration::current() { return generationCounter.load(std::memory_order_acquire); }

void PreviewGeneration::advance() {
  const int next = generationCounter.fetch_add(1, std::memory_order_acq_rel) + 1;
  emit instance()->storeReset(next);
}
