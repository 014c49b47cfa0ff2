// One cell of a browser row (name, size or modification time of one container
// node). Everything outside the models finds a node through the roles below,
// above all NodeRole: keep their numbers, other floors read them as plain ints.
#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QStandardItem>
#include <QString>

#include <functional>

class ItemFile : public QStandardItem {
public:
    enum Type : qint32 { File = 0, Directory = 1, Size = 2, Modified = 3, Link = 4 };

    enum Role {
        SortKeyRole = Qt::UserRole + 1,
        NodeRole = Qt::UserRole + 2,
        SizeRole = Qt::UserRole + 3,
        TypeRole = Qt::UserRole + 4,
        ParentPathRole = Qt::UserRole + 5,
        PathRole = Qt::UserRole + 6,
        ModifiedRole = Qt::UserRole + 7,
    };

    using DestroyCallback = std::function<void(ItemFile*)>;

    explicit ItemFile(Type type);
    ItemFile(Type type, const QString& text);
    ~ItemFile() override;

    // The cell's kind; QStandardItem::type() stays the toolkit's plain type.
    Type itemType() const { return _type; }

    void setNode(quint64 id) { _node = id; }
    quint64 node() const { return _node; }
    // A changed size is announced, so a row already shown draws it again.
    void setSize(quint64 bytes) {
        if (bytes == _size) return;
        _size = bytes;
        emitDataChanged();
    }
    quint64 size() const { return _size; }
    void setModificationTime(quint64 milliseconds);
    quint64 modificationTime() const { return _modified; }
    void setDestroyCallback(DestroyCallback callback) { _destroyCallback = std::move(callback); }

    // "/"-joined names of the rows above (and the own one), as the tree shows them.
    QString path(bool withName) const;

    QVariant data(int role = Qt::UserRole + 1) const override;

private:
    QVariant displayText() const;
    const QDateTime& modifiedDateTime() const;
    QVariant nameSortKey() const;

    Type _type;
    quint64 _node = 0;
    quint64 _size = 0;
    quint64 _modified = 0;
    // Made on the first display: a local-time conversion costs more than the
    // rest of a row, and most rows of a large directory are never shown.
    mutable QDateTime _modifiedDateTime;
    mutable bool _dateTimeReady = false;
    // The name key with the text it was made from: a sort asks for it at
    // every comparison, and setData stays the toolkit's, so a rename is
    // noticed by comparing the text.
    mutable QString _sortKeySource;
    mutable QString _sortKey;
    DestroyCallback _destroyCallback;
};

Q_DECLARE_METATYPE(ItemFile::Type)
