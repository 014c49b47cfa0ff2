#pragma once

// What the application benchmarks share: driving the global core through a
// pack, an open or a file list from the GUI thread, and the result line the
// bench scripts read. Rule: everything here runs on the GUI thread and waits by
// processing events, so the core's queued finished signals arrive.

#include <QString>
#include <QStringList>

#include <functional>

namespace appbench {

// Processes events until `done` holds or `ms` passed; true when it holds.
bool waitFor(const std::function<bool()>& done, int ms = 600000);

// Lists `sources` in a new file list and creates the container "bench" in
// `directory` with the settings' parameters; true when the create succeeded.
bool pack(const QStringList& sources, const QString& directory);

// Opens `path` and waits until the core reports it unchanged.
bool openContainer(const QString& path);

// Lists `source` as a new file list from the disk (the "same view over the
// file" peer of the previews).
bool listFromDisk(const QString& source);

void print(const char* key, double value);

}  // namespace appbench
