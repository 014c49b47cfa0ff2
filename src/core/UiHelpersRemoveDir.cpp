// Deletes a directory tree on disk (the working directory, the drag-out drop
// directory). Rule: the tree is walked through descriptors opened without
// following links, one level at a time; a link is removed as a link and never
// followed, so nothing outside the tree is touched, also when another process
// swaps a directory for a link while the removal runs. Hidden and system
// entries go too, or a dot-directory would keep its parent alive.

#include <QFileInfo>

#include "core/UiHelpers.h"
#include "platform/Paths.h"
#include "runtime/platform/Beneath.h"

bool removeDir(const QDir& dir) {
    using orvik::platform::Beneath;
    const QFileInfo top(dir.absolutePath());
    // The parent as the caller named it; the tree's own name is looked at
    // below the parent's descriptor, so a link there goes as the link.
    const std::unique_ptr<Beneath> parent = Beneath::open(platform::libraryPath(top.absolutePath()));
    const int directory = parent ? parent->openDirectory(std::string(), false) : orvik::platform::INVALID_FILE;
    // Failures inside are not counted apart: whatever stays keeps the top
    // directory, and that is the answer the callers get.
    const bool removed = directory >= 0 && Beneath::removeAll(directory, platform::libraryPath(top.fileName()));
    orvik::platform::close(directory);
    return removed;
}
