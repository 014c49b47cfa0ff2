// The least model of the log viewer: one row per record, columns time, level
// and text. Rule: rows are only appended, on the GUI thread.

#include "window/LogModel.h"

LogModel::LogModel(QObject* parent) : QAbstractTableModel(parent) {}

void LogModel::addRecord(orvik::Log::flag_t level, const QString& text) {
    const int row = int(_records.size());
    beginInsertRows(QModelIndex(), row, row);
    _records.append({QDateTime::currentDateTime(), level, text});
    endInsertRows();
}

int LogModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(_records.size());
}

int LogModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant LogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= _records.size()) return {};
    const Record& record = _records.at(index.row());
    switch (index.column()) {
    case 0: return record.time;
    case 1: return int(record.level);
    case 2: return record.text;
    default: return {};
    }
}
