// Painting the path cells of the pending-changes table through a label, since
// the item view draws no rich text of its own.
// Rule: each paint builds its label on the stack; nothing outlives the paint.
#include "browser/UpdateNodeDelegate.h"

#include "core/UiHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

// Columns 0 and 1 take the base class's paint; from column 2 on the cell is drawn in two layers,
// first the style's item without text, then a label rendered over it beside the icon. Both ways
// fill the option through initStyleOption, so the model's background colour reaches plain and rich
// cells alike. The delegate keeps no state between paints.
UpdateNodeDelegate::UpdateNodeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

UpdateNodeDelegate::~UpdateNodeDelegate() = default;

void UpdateNodeDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QColor>())
        option->backgroundBrush = QBrush(background.value<QColor>());
}

QSize UpdateNodeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}

void UpdateNodeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    if (index.column() < 2) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QVariant alignment = index.data(Qt::TextAlignmentRole);

    const QSize iconSize = cell.icon.actualSize(cell.rect.size(), QIcon::Normal, QIcon::Off);
    const int textWidth = cell.rect.width() - iconSize.width();
    const int fontHeight = cell.fontMetrics.height();

    QLabel label;
    // A twentieth of the width stays free as slack: a cell 380 wide with an icon 16 wide leaves
    // 364, and the text is elided to 345.
    label.setText(elideHtml(cell.fontMetrics, int(textWidth - textWidth * 0.05), cell.text));
    label.setTextFormat(Qt::RichText);
    label.setAutoFillBackground(true);
    if (alignment.isValid())
        label.setAlignment(Qt::Alignment(alignment.toInt()));
    QPalette palette = label.palette();
    palette.setBrush(QPalette::All, label.backgroundRole(), cell.backgroundBrush);
    if (foreground.canConvert<QColor>())
        palette.setBrush(QPalette::All, label.foregroundRole(), QBrush(foreground.value<QColor>()));
    label.setPalette(palette);

    // The label has its text by now; if it stayed in the option, the style would paint the raw
    // markup beneath the label.
    cell.text.clear();
    painter->save();
    QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    // The move centres one line of text: in a cell 30 high, a font height of 16 starts it 7 down.
    // The view goes on with the same painter, so the restore below must undo it.
    painter->translate(cell.rect.left() + iconSize.width(), cell.rect.top() + (cell.rect.height() - fontHeight) / 2);
    label.render(painter, QPoint(0, 0), QRegion(0, 0, textWidth, fontHeight),
                 QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter->restore();
}
