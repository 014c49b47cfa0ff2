// Test support of the preview tests: packs a few files into a container through
// the core and opens it, the way the main window would. One core per test process
// (the global stowCore); each open replaces the container shown.
#pragma once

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
inline bool openFixture(const QString& directory, const QString& name, const QMap<QString, QByteArray>& files) {
  const QString sources = directory + "/" + name + "-sources";
  QDir().mkpath(sources);
  QStringList paths;
  for (auto it = files.begin(); it != files.end(); ++it) {
    QFile file(sources + "/" + it.key());
    if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size()) return false;
    paths << file.fileName();
  }
  if (stowCore->state() != StowboxCore::Nothing) stowCore->reset();
  QSignalSpy added(stowCore, &StowboxCore::addFilesFinished);
  if (!stowCore->addFiles(paths) || !added.wait(30000)) return false;
  stowCore->setName(name);
  stowCore->setDir(directory);
  QSignalSpy created(stowCore, &StowboxCore::createStowboxFinished);
  stowCore->saveStowbox();
  if (!created.wait(30000) || !created.first().at(0).toBool()) return false;
  QSignalSpy loaded(stowCore, &StowboxCore::loadStowboxFinished);
  stowCore->loadStowbox(directory + "/" + name + ".sbx");
  return loaded.wait(30000) && loaded.first().at(0).toBool() && stowCore->state() == StowboxCore::Unchanged;
}

// The id of a top-level file of the open container, 0 when there is none.
inline quint64 topLevelId(const QString& fileName) {
  const orvik::Veltra::Node* node = stowCore->findChild(0, fileName);
  return node ? node->id : 0;
}

}  // namespace previewtest
