#pragma once

// Names and container paths the core records in its pending changes and
// result maps, read from the store (never from browser rows, which a search
// row leaves without a parent path). Rule: container paths here are "/"-joined
// and begin with "/"; the store's own "\\" form never leaves this file.

#include <QIcon>
#include <QString>

#include <cstdint>

namespace orvik {
class Veltra;
}

namespace corenames {

// name "." extension (the name alone without an extension); empty when the
// store is null or has no such node.
QString fileName(const orvik::Veltra* store, uint64_t id);

// "/" for id 0; else "/" and the names of the ancestors, and the node's own
// file name when withName is set.
QString containerPath(const orvik::Veltra* store, uint64_t id, bool withName);

// False for names the store cannot hold: empty, "." and "..", and names with
// "/", "\\" or ":".
bool nameAllowed(const QString& name);

// The container's own name from its file: the file name without ".sbx".
QString containerName(const QString& path);

// The system folder icon recorded with directory changes.
QIcon folderIcon();

}  // namespace corenames
