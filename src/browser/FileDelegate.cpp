// Draws the browser's rows. The size mode only changes what the next paint uses,
// so a view that switches it must lay its rows out again. Names are drawn with
// their bidirectional controls made visible; the model keeps the stored name.
#include "browser/FileDelegate.h"

#include "core/AppSettings.h"
#include "core/UiHelpers.h"

FileDelegate::FileDelegate(quint8 sizeMode)
    : QStyledItemDelegate(nullptr)
    , _sizeMode(sizeMode)
{
}

FileDelegate::~FileDelegate() = default;

void FileDelegate::setSizeMode(quint8 mode)
{
    _sizeMode = mode;
}

void FileDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void FileDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Only the drawn text: an editor opened on the row still gets the stored name.
    option->text = visibleName(option->text);
    QFont font = option->font;
    font.setWeight(QFont::Normal);
    if (index.column() == 2)
        option->palette.setBrush(QPalette::All, QPalette::Text,
                                 QBrush(AppSettings::secondaryTextColor()));
    option->font = font;
    switch (_sizeMode) {
    case 0:
    case 1: option->decorationSize = QSize(20, 20); break;
    case 2: option->decorationSize = QSize(35, 35); break;
    case 3: option->decorationSize = QSize(45, 45); break;
    default: break;
    }
    option->fontMetrics = QFontMetrics(font);
}
