#pragma once

// The question for the password of an encrypted container on opening: one masked
// entry under the rule of the create form (no white space, the hint when a character
// is refused), Ok and Cancel.

#include <QDialog>
#include <QString>

class QLineEdit;

class PasswordPromptDialog : public QDialog
{
    Q_OBJECT

public:
    PasswordPromptDialog(const QString& title, const QString& label, QWidget* parent = nullptr);

    QString password() const;

private:
    QLineEdit* _passwordEdit = nullptr;
};
