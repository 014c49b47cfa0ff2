// Test support of the text view tests: packs files (subdirectories allowed in the
// names) into a container through the core and opens it, waiting for the core's
// finished signals on the GUI thread. One core per test process (stowCore).
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include "core/StowboxCore.h"
#include "testsupport/CoreSignals.h"

namespace textviewtest {

inline bool openContainer(const QString& directory, const QString& name, const QMap<QString, QByteArray>& files) {
  const QString sources = directory + "/" + name + "-sources";
  QStringList paths;
  for (auto it = files.begin(); it != files.end(); ++it) {
    const QString path = sources + "/" + it.key();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size()) return false;
    const QString top = sources + "/" + it.key().section('/', 0, 0);
    if (!paths.contains(top)) paths << top;
  }
  if (stowCore->state() != StowboxCore::Nothing) stowCore->reset();
  CoreSignals recorder(stowCore);
  if (!stowCore->addFiles(paths) || !recorder.waitFinished(1)) return false;
  stowCore->setName(name);
  stowCore->setDir(directory);
  stowCore->saveStowbox();
  if (!recorder.waitFinished(2) || !recorder.finished.at(1).result) return false;
  stowCore->loadStowbox(directory + "/" + name + ".sbx");
  return recorder.waitFinished(3) && recorder.finished.at(2).result && stowCore->state() == StowboxCore::Unchanged;
}

// The id of a file of the open container by its "/"-joined path, 0 when absent.
inline quint64 idOf(const QString& path) {
  quint64 parent = 0;
  const QStringList parts = path.split('/');
  for (const QString& part : parts) {
    const orvik::Veltra::Node* node = stowCore->findChild(parent, part);
    if (!node) return 0;
    parent = node->id;
  }
  return parent;
}

}  // namespace textviewtest
