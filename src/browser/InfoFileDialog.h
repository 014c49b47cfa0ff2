// The properties of one item of the opened container: icon, name, size and
// time, then type, contents, exact size, path, link target and time.
// Rule: it only reads; the node record belongs to the store and must stay valid
// while the dialog is open (it is modal and nothing changes meanwhile).
#pragma once

#include "store/Veltra.h"

#include <QDialog>
#include <QIcon>

class QGridLayout;

class InfoFileDialog : public QDialog
{
    Q_OBJECT
public:
    InfoFileDialog(const orvik::Veltra::Node* node, QWidget* parent, Qt::WindowFlags flags);
    ~InfoFileDialog() override;

    // Bytes in groups of three from the right, each followed by a blank: "1 002 003 ".
    static QString groupedBytes(quint64 bytes);
    // A container path for reading, as rich text: the names escaped and joined by
    // blank-arrow-blank, the arrow drawn in the bundled symbol face.
    static QString arrowPath(const QString& path);

private:
    QString displayName() const;
    quint64 itemSize() const;
    QIcon itemIcon() const;
    void addRow(QGridLayout* grid, const QString& title, const QString& value);

    const orvik::Veltra::Node* _node;
};
