// One row per record: its level, its time and its message, with the colours, widths
// and alignment the viewer shows them in; the user role of every cell is the level,
// which the viewer's filter reads.
#include "window/LogModel.h"

#include "core/AppSettings.h"
#include "platform/FileOperations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFont>
#include <QSize>
#include <QTextStream>

LogModel::LogModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

QString LogModel::levelName(quint8 level)
{
    switch (level) {
    case 1: return QCoreApplication::translate("QObject", "INFO");
    case 2: return QCoreApplication::translate("QObject", "WARNING");
    case 3: return QCoreApplication::translate("QObject", "ERROR");
    default: return QStringLiteral("INFO");
    }
}

void LogModel::addRecord(orvik::Log::flag_t level, const QString& text)
{
    const int row = int(_records.size());
    beginInsertRows(QModelIndex(), row, row);
    _records.append({QDateTime::currentDateTime(), level, text});
    endInsertRows();
    qDebug().noquote() << levelName(quint8(level)) << text;
}

int LogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_records.size());
}

int LogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant LogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.row() >= _records.size()
        || index.column() < 0)
        return {};
    const Record& record = _records.at(index.row());
    const int column = index.column();
    const auto level = quint8(record.level);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (column == TypeColumn)
            return levelName(level);
        if (column == TimeColumn)
            return record.time.toString(QStringLiteral("HH:mm:ss"));
        if (column == MessageColumn)
            return record.text;
        return {};
    case Qt::FontRole:
        if (column == TypeColumn) {
            QFont font;
            font.setWeight(QFont::Bold);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (column == TimeColumn)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        return {};
    case Qt::ForegroundRole:
        if (column == TypeColumn && level >= 1 && level <= 3)
            return AppSettings::infoColor();
        if (column == MessageColumn)
            return AppSettings::secondaryTextColor();
        return {};
    case Qt::SizeHintRole:
        switch (column) {
        case TypeColumn: return QSize(80, 0);
        case TimeColumn: return QSize(150, 0);
        case MessageColumn: return QSize(500, 0);
        default: return QSize(-1, 0);
        }
    case Qt::UserRole:
        return int(level);
    default:
        return {};
    }
}

QVariant LogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case TypeColumn: return tr("Type");
    case TimeColumn: return tr("Time");
    case MessageColumn: return tr("Message");
    default: return {};
    }
}

Qt::ItemFlags LogModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
    // A message opens in an editor so its text can be selected and copied;
    // setData keeps the record as it is.
    if (index.column() == MessageColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool LogModel::saveToFile(const QString& path) const
{
    QFile file(path);
    if (!platform::fileOperations().openForWriting(file))
        return false;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    for (const Record& record : _records) {
        // The message is filled in last, so placeholders inside it stay as written.
        stream << QStringLiteral("[%1] %2: %3")
                      .arg(record.time.toString(QStringLiteral("HH:mm:ss.zzz")))
                      .arg(levelName(quint8(record.level)))
                      .arg(record.text)
               << '\n';
    }
    stream.flush();
    const bool written = stream.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    file.close();
    return written && file.error() == QFileDevice::NoError;
}
