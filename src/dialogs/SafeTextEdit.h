#pragma once

// A text edit for record texts that may carry markup from elsewhere (author
// contacts and descriptions): formatted text is shown, but nothing outside the
// embedded resources is loaded. Rule: loadResource never hands an outside
// address to the toolkit, which would read the file.

#include <QTextEdit>

class SafeTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit SafeTextEdit(QWidget* parent = nullptr);

    Q_INVOKABLE QVariant loadResource(int type, const QUrl& name) override;
};
