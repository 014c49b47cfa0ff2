// Draws the browser's rows. The size mode only changes what the next paint uses,
// so a view that switches it must lay its rows out again. Names are drawn, and
// edited, with their bidirectional controls made visible; the model keeps the
// stored name. Rule: the editor never holds a hidden control itself, and what
// it commits is the stored name when the user changed nothing.
#include "browser/FileDelegate.h"

#include "core/AppSettings.h"
#include "core/UiHelpers.h"

#include <QLineEdit>

namespace {

// Shows a control the user typed or pasted as its escape, the cursor staying
// after what it stood after.
void escapeTypedControls(QLineEdit* line)
{
    const QString text = line->text();
    const QString shown = visibleName(text);
    if (shown == text)
        return;
    const int cursor = int(visibleName(text.left(line->cursorPosition())).size());
    line->setText(shown);
    line->setCursorPosition(cursor);
}

} // namespace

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

QWidget* FileDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        QObject::connect(line, &QLineEdit::textEdited, line, [line] { escapeTypedControls(line); });
    return editor;
}

void FileDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    line->setText(visibleName(index.data(Qt::EditRole).toString()));
}

void FileDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Unchanged, the stored name goes back as it is, even one that itself holds
    // text looking like an escape.
    const QString stored = index.data(Qt::EditRole).toString();
    const QString text = line->text();
    model->setData(index, text == visibleName(stored) ? stored : storedName(text), Qt::EditRole);
}

void FileDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Only the drawn text: the editor makes its own (setEditorData).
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
