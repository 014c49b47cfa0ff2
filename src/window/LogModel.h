// The model of the log viewer: every record of the container library's log (time,
// level, message) in arrival order, kept for the life of the core, and its export
// as "[time] LEVEL: message" lines.
// Rule: addRecord runs on the GUI thread only (other threads hand their records over
// through a queued call); records are only ever appended.
#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>
#include <QString>

#include "runtime/Log.h"

class LogModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Record
    {
        QDateTime time;
        orvik::Log::flag_t level = orvik::Log::flag_t(0);
        QString text;  // the message
    };

    enum Column { TypeColumn = 0, TimeColumn = 1, MessageColumn = 2 };

    explicit LogModel(QObject* parent = nullptr);

    void addRecord(orvik::Log::flag_t level, const QString& text);
    const QList<Record>& records() const { return _records; }
    // Writes every record, whatever a viewer filters; false on any failure to open,
    // write or close, so a full disk is never reported as a saved log.
    bool saveToFile(const QString& path) const;

    // "INFO", "WARNING", "ERROR" (translated) for levels 1 to 3, "INFO" otherwise.
    static QString levelName(quint8 level);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<Record> _records;
};
