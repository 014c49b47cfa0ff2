// The directory chooser's view of the tree model. The source must be the core's
// FilesModel: the tests read the row's type from its name cell (TypeRole).
#include "browser/ProxyFilesModel.h"

#include "browser/ItemFile.h"

namespace {

bool isDirectoryRow(const QModelIndex& sourceNameCell) {
    return sourceNameCell.data(ItemFile::TypeRole).toInt() == ItemFile::Directory;
}

}  // namespace

ProxyFilesModel::ProxyFilesModel(int mode, QObject* parent)
    : QSortFilterProxyModel(parent), _mode(mode) {
    setSortRole(ItemFile::SortKeyRole);
}

ProxyFilesModel::~ProxyFilesModel() = default;

Qt::ItemFlags ProxyFilesModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = QSortFilterProxyModel::flags(index);
    if (_mode != 1 || !index.isValid()) return base;
    // Files stay visible for orientation but cannot be chosen.
    const QModelIndex source = mapToSource(index);
    if (!isDirectoryRow(source.siblingAtColumn(0))) return Qt::NoItemFlags;
    return base;
}

bool ProxyFilesModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (_mode != 2 || sourceModel() == nullptr) return true;
    return isDirectoryRow(sourceModel()->index(sourceRow, 0, sourceParent));
}

bool ProxyFilesModel::filterAcceptsColumn(int sourceColumn, const QModelIndex&) const {
    return sourceColumn == 0;
}
