// Test support of the preview tests: packs a few files into a container through
// the core and opens it, the way the main window would. One core per test process
// (the global stowCore); each open replaces the container shown.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/StowboxCore.h"

namespace previewtest {

// Packs the files (name → content, at the top level) into "<name>.sbx" in the
// directory and opens it; false when a step fails.
inline bool openFixture(const QString& directory, const QString& name, const QMap<QString, QByteArray>& files,
                        bool vault = false) {
  const QString sources = directory + "/" + name + "-sources";
  QDir().mkpath(sources);
  QStringList paths;
  for (auto it = files.begin(); it != files.end(); ++it) {
    QFile file(sources + "/" + it.key());
    if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size()) return false;
    paths << file.fileName();
  }
  if (stowCore->state() != StowboxCore::Nothing) stowCore->reset();
  // The core's finished signals leave its worker thread, maybe before a
  // QSignalSpy::wait would start: wait on the spy's count instead.
  auto arrived = [](const QSignalSpy& spy) { return QTest::qWaitFor([&] { return spy.count() > 0; }, 60000); };
  QSignalSpy added(stowCore, &StowboxCore::addFilesFinished);
  if (!stowCore->addFiles(paths) || !arrived(added)) return false;
  // The spy counts on the worker thread; the core's own finished slot makes
  // the new list on the GUI thread a moment later, and a save asked before
  // that is ignored.
  if (!QTest::qWaitFor([] { return stowCore->state() == StowboxCore::NewList; }, 10000)) return false;
  stowCore->setVault(vault);
  stowCore->setName(name);
  stowCore->setDir(directory);
  QSignalSpy created(stowCore, &StowboxCore::createStowboxFinished);
  stowCore->saveStowbox();
  if (!arrived(created) || !created.first().at(0).toBool()) return false;
  QCoreApplication::processEvents();  // the core's own finished slot, queued before the spy counted
  QSignalSpy loaded(stowCore, &StowboxCore::loadStowboxFinished);
  stowCore->loadStowbox(directory + "/" + name + ".sbx");
  return arrived(loaded) && loaded.first().at(0).toBool() &&
         QTest::qWaitFor([] { return stowCore->state() == StowboxCore::Unchanged; }, 10000);
}

// The id of a top-level file of the open container, 0 when there is none.
inline quint64 topLevelId(const QString& fileName) {
  const orvik::Veltra::Node* node = stowCore->findChild(0, fileName);
  return node ? node->id : 0;
}

}  // namespace previewtest
