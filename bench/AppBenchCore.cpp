// Drives the global core for the application benchmarks (see the header).

#include "AppBenchCore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>

#include <cstdio>

#include "core/AppSettings.h"
#include "core/StowboxCore.h"

namespace appbench {

// Polls `done` between short passes over the event queue, so `done` must be cheap and repeatable.
// The last call of `done` lets an event from the final pass still count after the time is up.
bool waitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

bool pack(const QStringList& sources, const QString& directory) {
  bool added = false, created = false, createdOk = false;
  // Declared after the flags, so it is destroyed first: its connections end before the captured
  // locals do, and a signal arriving after a timeout finds no receiver.
  QObject context;
  QObject::connect(stowCore, &StowboxCore::addFilesFinished, &context, [&] { added = true; });
  QObject::connect(stowCore, &StowboxCore::createStowboxFinished, &context, [&](bool ok, const QString&) {
    created = true;
    createdOk = ok;
  });
  // The connections stand before this call, so a finish cannot be missed.
  if (!stowCore->addFiles(sources) || !waitFor([&] { return added; })) return false;
  const AppSettings::Parameters& parameters = appSettings->parametersGroup();
  stowCore->setOptimize(parameters.optimize);
  stowCore->setLimits(quint64(parameters.maxBox), parameters.maxFrame, parameters.minFrame, parameters.maxCache);
  stowCore->setFrameSize(quint64(parameters.defaultSplitSize), QStringLiteral("B"));
  stowCore->setName(QStringLiteral("bench"));
  stowCore->setDir(directory);
  stowCore->saveStowbox();
  // A timeout and a failed create both give false.
  return waitFor([&] { return created; }) && createdOk;
}

bool openContainer(const QString& path) {
  bool done = false, ok = false;
  QObject context;
  QObject::connect(stowCore, &StowboxCore::loadStowboxFinished, &context, [&](bool result, const QString&) {
    done = true;
    ok = result;
  });
  stowCore->loadStowbox(path);
  // A failed load returns at once instead of waiting up to ten minutes for a state that may never
  // come.
  return waitFor([&] { return done; }) && ok && waitFor([] { return stowCore->state() == StowboxCore::Unchanged; });
}

bool listFromDisk(const QString& source) {
  bool added = false;
  QObject context;
  QObject::connect(stowCore, &StowboxCore::addFilesFinished, &context, [&] { added = true; });
  // True means the list finished; the signal carries no result to check.
  return stowCore->addFiles({source}) && waitFor([&] { return added; });
}

void print(const char* key, double value) {
  std::printf("RESULT %s=%.3f\n", key, value);
  std::fflush(stdout);  // a child subject's lines must reach its parent even if it ends abruptly
}

}  // namespace appbench
