// The open prompt's form: the label, the entry with its hint, the buttons.
#include "dialogs/PasswordPromptDialog.h"

#include "core/UiBoxes.h"

#include "dialogs/PasswordEntry.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PasswordPromptDialog::PasswordPromptDialog(const QString& title, const QString& label, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    auto* caption = new QLabel;
    // Set before the text, so a label that contains markup is shown literally.
    caption->setTextFormat(Qt::PlainText);
    caption->setText(label);
    _passwordEdit = new QLineEdit;
    _passwordEdit->setObjectName(QStringLiteral("password"));
    _passwordEdit->setEchoMode(QLineEdit::Password);
    caption->setBuddy(_passwordEdit);
    // Hint and entry have no parent yet; the layout hands both to the dialog below. The validator
    // belongs to the dialog from the start, so it lives as long as the entry that uses it.
    QLabel* hint = passwords::refusalHint();
    passwords::guard(_passwordEdit, passwords::validator(this), hint);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok =
        buttons->addButton(QCoreApplication::translate("QPushButton", "Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QCoreApplication::translate("QPushButton", "Cancel"), QDialogButtonBox::RejectRole);
    // Enter in the entry presses Ok. Ok does not look at the text, so an empty password can be
    // accepted and the caller has to expect one.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(_passwordEdit);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    setMinimumWidth(300);
    fitWidthToTitle(this);
}

// Reads the entry itself, so it works after the dialog has closed but only while the object
// exists. The text is also there after Cancel; the dialog's result tells the two apart.
QString PasswordPromptDialog::password() const
{
    return _passwordEdit->text();
}
