#pragma once

// The container's name from its file, and the icons the core records with
// directory and link changes. Rule: a name keeps every dot but that of ".sbx".

#include <QIcon>
#include <QString>

namespace corenames {

// The container's own name from its file: the file name without ".sbx".
QString containerName(const QString& path);

// The system folder icon recorded with directory changes.
QIcon folderIcon();

// The icon recorded with a new link: its target's icon under the link arrow, so
// the change reads as a link and not as the target itself. Without the
// browser's icon provider (a headless core) the target's icon as it is.
QIcon linkIcon(const QIcon& target);

}  // namespace corenames
