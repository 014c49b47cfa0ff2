#pragma once

// The least model of the log viewer: records of the library's log (time,
// level, text) in arrival order. Rule: addRecord runs on the GUI thread only;
// other threads hand their records over through a queued call.

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>
#include <QString>

#include "runtime/Log.h"

class LogModel : public QAbstractTableModel {
    Q_OBJECT

public:
    struct Record {
        QDateTime time;
        orvik::Log::flag_t level = orvik::Log::flag_t(0);
        QString text;
    };

    explicit LogModel(QObject* parent = nullptr);

    void addRecord(orvik::Log::flag_t level, const QString& text);
    const QList<Record>& records() const { return _records; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<Record> _records;
};
