// Reads the level from the user role of the row's first cell, as the log model gives it,
// and shows each message through visibleName: a record quoting "invoice<U+202E>txt.exe"
// must not read as a name ending in ".txt". Rule: display only, the export reads the model.
#include "window/LogProxyModel.h"

#include "core/UiHelpers.h"
#include "window/LogModel.h"

LogProxyModel::LogProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void LogProxyModel::setLevels(bool info, bool warning, bool error)
{
    _showInfo = info;
    _showWarning = warning;
    _showError = error;
    invalidateFilter();
}

QVariant LogProxyModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = QSortFilterProxyModel::data(index, role);
    // The editor opens only to select and copy the message: it shows what the cell shows.
    if (!value.isValid() || index.column() != LogModel::MessageColumn
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return value;
    return visibleName(value.toString());
}

bool LogProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto level = quint8(sourceModel()->index(sourceRow, 0, sourceParent).data(Qt::UserRole).toInt());
    switch (level) {
    case 1: return _showInfo;
    case 2: return _showWarning;
    case 3: return _showError;
    default: return false;
    }
}
