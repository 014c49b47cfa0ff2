// Item delegate of the pending-changes table: the two path columns are drawn as
// rich text elided to the cell; the other columns as the base class draws them.
// Rule: the display text of a path column is rich text already made safe by the
// model; the delegate never puts other text into a label.
#pragma once

#include <QStyledItemDelegate>

class UpdateNodeDelegate : public QStyledItemDelegate
{
public:
    explicit UpdateNodeDelegate(QObject* parent = nullptr);
    ~UpdateNodeDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
