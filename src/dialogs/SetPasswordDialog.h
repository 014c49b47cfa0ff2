#pragma once

// The password of a new container, typed twice, and its key size in bits.
// Rule: only an Ok with two equal entries changes the password; white space can
// never be typed or pasted into an entry, and a refusal shows the entry's hint.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QString>

class SetPasswordDialog : public QDialog
{
    Q_OBJECT

public:
    SetPasswordDialog(const QString& password, quint16 keySize, QWidget* parent = nullptr,
                      Qt::WindowFlags flags = {});

    QString password() const { return _password; }
    quint16 keySize() const { return _keySize; }

private:
    void onOkClicked();

    QString _password;
    quint16 _keySize;
    QLineEdit _passwordEdit;
    QLineEdit _confirmEdit;
    QLabel _mismatchLabel;
};
