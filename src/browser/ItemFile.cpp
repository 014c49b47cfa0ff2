// Display texts and roles of a browser cell. Texts are made on every data()
// call (sizes and dates follow the interface language); only the date-time is
// prepared once, on the first display after the time is set. The destroy callback runs before the
// item and its child rows are released: the tree model drops its bookkeeping there.
#include "browser/ItemFile.h"

#include <QLocale>

#include "core/AppSettings.h"
#include "core/UiHelpers.h"

namespace {

// Answers a model's data() calls for one browser cell from its kind, its numbers and the text kept
// by QStandardItem. Roles without an answer of their own fall through to the base class. Two
// caches, the local date-time and the name's sort key, are filled inside const calls without a
// lock, so a cell must be read from one thread at a time.
QLocale interfaceLocale() {
    if (appSettings == nullptr) return QLocale();
    return appSettings->mainGroup().locale;
}

}  // namespace

ItemFile::ItemFile(Type type) : _type(type) {}

ItemFile::ItemFile(Type type, const QString& text) : QStandardItem(text), _type(type) {}

ItemFile::~ItemFile() {
    if (_destroyCallback) _destroyCallback(this);
}

void ItemFile::setModificationTime(quint64 milliseconds) {
    _modified = milliseconds;
    _dateTimeReady = false;
}

const QDateTime& ItemFile::modifiedDateTime() const {
    if (!_dateTimeReady) {
        _modifiedDateTime = QDateTime::fromMSecsSinceEpoch(qint64(_modified), Qt::LocalTime);
        _dateTimeReady = true;
    }
    return _modifiedDateTime;
}

QString ItemFile::path(bool withName) const {
    if (_type == Size || _type == Modified) return QString();
    QString result = withName ? QStandardItem::data(Qt::DisplayRole).toString() : QString();
    // parent() is null for a top-level row, which ends the walk. For c below a and b the text
    // grows from "c" to "b/c" to "a/b/c".
    for (const QStandardItem* parentItem = parent(); parentItem != nullptr;
         parentItem = parentItem->parent()) {
        result.prepend(QLatin1Char('/'));
        result.prepend(parentItem->data(Qt::DisplayRole).toString());
    }
    result.prepend(QLatin1Char('/'));
    // Without the name the text ends in a slash: "/a/b/" becomes "/a/b", and a top-level row's "/"
    // becomes empty.
    if (!withName && !result.isEmpty()) result.chop(1);
    return result;
}

QVariant ItemFile::nameSortKey() const {
    const QString text = QStandardItem::data(Qt::DisplayRole).toString();
    if (_sortKey.isNull() || text != _sortKeySource) {
        _sortKeySource = text;
        // The '#' sorts before digits and letters, which puts directories first in ascending
        // order. A file name starting with '!' still comes before them.
        _sortKey = _type == Directory ? QLatin1Char('#') + text.toLower() : text.toLower();
    }
    return _sortKey;
}

QVariant ItemFile::displayText() const {
    switch (_type) {
    case Size:
        if (_size == 0) return QStringLiteral("--  ");
        return formatSize(_size) + QStringLiteral("  ");
    case Modified:
        if (_modified == 0) return QStringLiteral("---");
        // Only the date follows the locale; the time of day has a fixed pattern.
        return QStringLiteral("  ") +
               interfaceLocale().toString(modifiedDateTime().date(), QLocale::ShortFormat) +
               QStringLiteral("    ") + modifiedDateTime().toString(QStringLiteral("HH:mm:ss"));
    default:
        return QStandardItem::data(Qt::DisplayRole);
    }
}

QVariant ItemFile::data(int role) const {
    switch (role) {
    case Qt::DisplayRole:
        return displayText();
    case Qt::TextAlignmentRole:
        if (_type == Size) return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case SortKeyRole:
        switch (_type) {
        case File:
        case Link:
        case Directory:
            return nameSortKey();
        case Size:
            // Sorted as a number: as texts, "1500" would come before "900".
            return qulonglong(_size);
        case Modified:
            return qulonglong(_modified);
        }
        break;
    case NodeRole:
        return qulonglong(_node);
    case SizeRole:
        return qulonglong(_size);
    case TypeRole:
        return int(_type);
    case ParentPathRole:
        return path(false);
    case PathRole:
        return path(true);
    case ModifiedRole:
        return qulonglong(_modified);
    default:
        break;
    }
    return QStandardItem::data(role);
}
