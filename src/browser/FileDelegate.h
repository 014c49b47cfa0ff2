// Item delegate of the browser's rows: icon size by the view size, normal-weight
// text, the modification time in the theme's secondary text colour, and the
// rename editor that shows a name's hidden controls as the row does.
// Size mode 0 is the text preview's file list; 1 to 3 follow the tool bar.
#pragma once

#include <QStyledItemDelegate>

class FileDelegate : public QStyledItemDelegate
{
public:
    explicit FileDelegate(quint8 sizeMode);
    ~FileDelegate() override;

    void setSizeMode(quint8 mode);
    quint8 sizeMode() const { return _sizeMode; }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    quint8 _sizeMode;
};
