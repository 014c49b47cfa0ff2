// Reads the level from the user role of the row's first cell, as the log model gives it.
#include "window/LogProxyModel.h"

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
