#pragma once

// The container's name from its file, and the icon the core records with
// directory changes. Rule: a name keeps every dot but that of ".sbx".

#include <QIcon>
#include <QString>

namespace corenames {

// The container's own name from its file: the file name without ".sbx".
QString containerName(const QString& path);

// The system folder icon recorded with directory changes.
QIcon folderIcon();

}  // namespace corenames
