#pragma once

// A read-only view of a record text that may carry markup from elsewhere (a
// container's description): formatted, but it loads nothing outside the
// embedded resources and follows or opens no link. Rule: neither loadResource
// nor a click ever reaches a file or address named by the text.

#include <QTextBrowser>

class SafeTextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit SafeTextBrowser(QWidget* parent = nullptr);

    Q_INVOKABLE QVariant loadResource(int type, const QUrl& name) override;
    // The browser never navigates: a source is not loaded.
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
};
