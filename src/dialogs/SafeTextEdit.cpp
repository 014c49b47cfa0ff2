// Record texts in an editable field: images and style sheets named by the
// markup are answered blank unless they are the program's own resources.
#include "dialogs/SafeTextEdit.h"

#include "dialogs/SafeResource.h"

SafeTextEdit::SafeTextEdit(QWidget* parent) : QTextEdit(parent) {}

QVariant SafeTextEdit::loadResource(int type, const QUrl& name)
{
    if (!saferesource::isEmbedded(name))
        return saferesource::blank(type);
    return QTextEdit::loadResource(type, name);
}
