// A record text shown read-only: blank answers for outside resources, and the
// browser's own navigation switched off, so a link is only text.
#include "dialogs/SafeTextBrowser.h"

#include "dialogs/SafeResource.h"

SafeTextBrowser::SafeTextBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant SafeTextBrowser::loadResource(int type, const QUrl& name)
{
    // The browser's own loader reads local files; it is reached only for ours.
    if (!saferesource::isEmbedded(name))
        return saferesource::blank(type);
    return QTextBrowser::loadResource(type, name);
}

void SafeTextBrowser::doSetSource(const QUrl&, QTextDocument::ResourceType) {}
