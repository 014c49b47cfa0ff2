// Finding a browser row by its path of names, the way a user opens the tree:
// each directory on the way is loaded first unless the caller says not to.
#pragma once

#include <QModelIndex>
#include <QString>

class FilesModel;

namespace fixtures {

// The name column's index of "dir/sub/name", or an invalid index when a part
// is missing.
QModelIndex rowByPath(FilesModel* model, const QString& path, bool load = true);

}  // namespace fixtures
