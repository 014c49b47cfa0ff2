// The password form: two masked entries sharing one validator, the key-size
// buttons and the mismatch check on Ok. Rule: the entries are compared only
// when Ok is pressed; equal empty entries are a valid answer (no encryption).
#include "dialogs/SetPasswordDialog.h"

#include "core/UiBoxes.h"
#include "dialogs/PasswordEntry.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Runs the form that takes a password twice together with a key size, and keeps the answer for the
// caller. The constructor fills both entries with the password it was given and connects the
// controls. A click on a size button changes _keySize at once, while onOkClicked copies the
// password only after the two entries match, so a caller should read both values after the dialog
// was accepted. fieldBlock stacks a label, its entry and the hint; the layout it returns has no
// parent until addLayout takes ownership of it.
QVBoxLayout* fieldBlock(QWidget* label, QWidget* field, QWidget* hint, QWidget* extra = nullptr)
{
    auto* block = new QVBoxLayout;
    block->setSpacing(3);
    block->addWidget(label);
    block->addWidget(field);
    block->addWidget(hint);
    if (extra)
        block->addWidget(extra);
    return block;
}

}  // namespace

SetPasswordDialog::SetPasswordDialog(const QString& password, quint16 keySize, QWidget* parent,
                                     Qt::WindowFlags flags)
    : QDialog(parent, flags), _password(password), _keySize(keySize)
{
    setWindowTitle(tr("Setting encryption options"));
    setWindowFlags(Qt::Dialog | flags);
    setModal(true);
    setFixedWidth(350);
    fitWidthToTitle(this);

    QValidator* validator = passwords::validator(this);
    QLabel* passwordHint = passwords::refusalHint();
    QLabel* confirmHint = passwords::refusalHint();
    // Both entries start with the same text, so pressing Ok on an untouched form passes the
    // comparison in onOkClicked.
    for (QLineEdit* edit : {&_passwordEdit, &_confirmEdit}) {
        edit->setText(password);
        edit->setEchoMode(QLineEdit::Password);
    }
    passwords::guard(&_passwordEdit, validator, passwordHint);
    passwords::guard(&_confirmEdit, validator, confirmHint);

    _passwordEdit.setObjectName(QStringLiteral("password"));
    _confirmEdit.setObjectName(QStringLiteral("confirm"));
    _mismatchLabel.setObjectName(QStringLiteral("mismatch"));
    _mismatchLabel.setText(tr("Password mismatch!"));
    QPalette warning = _mismatchLabel.palette();
    warning.setColor(QPalette::All, QPalette::WindowText, QColor(QStringLiteral("#F44336")));
    _mismatchLabel.setPalette(warning);
    // Hidden explicitly, because a child that was never hidden appears together with its dialog.
    // onOkClicked brings it up.
    _mismatchLabel.hide();

    auto* layout = new QVBoxLayout(this);
    // The entries and the mismatch label are members held by value, yet the layout makes them
    // children of the dialog. This works because members are destroyed before the QDialog base and
    // leave their parent on the way, so the base does not delete them again.
    layout->addLayout(fieldBlock(new QLabel(tr("Password:")), &_passwordEdit, passwordHint));
    layout->addLayout(fieldBlock(new QLabel(tr("Confirm password:")), &_confirmEdit, confirmHint, &_mismatchLabel));

    auto* showBox = new QCheckBox(tr("Show password"));
    showBox->setObjectName(QStringLiteral("show"));
    connect(showBox, &QCheckBox::toggled, this, [this](bool shown) {
        const auto mode = shown ? QLineEdit::Normal : QLineEdit::Password;
        _passwordEdit.setEchoMode(mode);
        _confirmEdit.setEchoMode(mode);
    });
    layout->addWidget(showBox);

    layout->addSpacing(15);
    layout->addWidget(new QLabel(tr("Encryption size:")));
    auto* sizes = new QHBoxLayout;
    sizes->setSpacing(10);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (quint16 bits : {quint16(128), quint16(192), quint16(256)}) {
        auto* button = new QRadioButton(QStringLiteral("%1 bit").arg(bits));
        // A key size outside the three, such as 0, checks no button, and _keySize keeps that value
        // until a button is clicked.
        button->setChecked(bits == keySize);
        group->addButton(button);
        sizes->addWidget(button);
    }
    sizes->addStretch();
    layout->addLayout(sizes);
    // The button text selects the size, so the "%1 bit" pattern above and these three strings must
    // change together and stay untranslated; a text that matches none leaves _keySize as it was.
    connect(group, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) {
        const QString text = button->text();
        if (text == QLatin1String("128 bit"))
            _keySize = 128;
        else if (text == QLatin1String("192 bit"))
            _keySize = 192;
        else if (text == QLatin1String("256 bit"))
            _keySize = 256;
    });

    layout->addStretch();
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QCoreApplication::translate("QPushButton", "Ok"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QCoreApplication::translate("QPushButton", "Cancel"),
                                             QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    // Without this, Cancel would become the default button on taking focus, and Enter would then
    // discard the input.
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &SetPasswordDialog::onOkClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void SetPasswordDialog::onOkClicked()
{
    // On a mismatch the form stays open and _password keeps its old value. The comparison is
    // exact, so "Key" and "key" differ.
    if (_passwordEdit.text() != _confirmEdit.text()) {
        _mismatchLabel.show();
        return;
    }
    _password = _passwordEdit.text();
    accept();
}
