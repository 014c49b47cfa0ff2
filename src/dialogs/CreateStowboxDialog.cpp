// The create form: target path, part size, password, author, vault and
// read-only, with the checks that keep it open. Rule: nothing here touches the
// target file; replacing it is the create command's, after the form accepted.
#include "dialogs/CreateStowboxDialog.h"

#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "core/UiBoxes.h"
#include "core/UiHelpers.h"
#include "dialogs/AuthorEditDialod.h"
#include "dialogs/SetPasswordDialog.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Asks for a target path with the file dialog, then shows a form that stays open until its entries
// pass. The constructor builds the controls and fills them from the settings; exec runs choosePath
// before the form, and accept runs the path, part-size and vault checks in that order.
// _confirmedPath ties the two ways of naming a file together: choosePath and pathAccepted write
// it, and replaceConfirmed compares it with the field as it is then. The getters for path, part
// size and flags read the live controls, while password, key size and author record change only
// when their own small dialogs are accepted.
const QString containerExtension = QStringLiteral("sbx");

QString containerSuffix()
{
    return QStringLiteral(".%1").arg(containerExtension);
}

// Push buttons in a dialog are auto-default unless told otherwise, so without these two calls
// Enter could press a side button instead of Ok. The button has no parent until a layout takes it
// in.
QPushButton* sideButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setDefault(false);
    button->setAutoDefault(false);
    return button;
}

// Looks the text up in the QPushButton context instead of the dialog's own, which tr would use.
// With no translation installed the source text comes back unchanged.
QString translatedButton(const char* text)
{
    return QCoreApplication::translate("QPushButton", text);
}

// A box over the form; the form stays open whatever the answer. The details may
// hold the typed path: shown as written.
void refuse(QWidget* parent, const QString& text, const QString& details)
{
    QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::NoButton, parent);
    setPlainTexts(box, text, details);
    box.addButton(translatedButton("Ok"), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace

QString CreateStowboxDialog::defaultDirectory()
{
    return QDir::homePath();
}

// Applying it twice changes nothing, so pathAccepted, filePath and replaceConfirmed can each call
// it on the same text. An empty path would become ".sbx", which is why pathAccepted tests for
// empty first.
QString CreateStowboxDialog::withContainerSuffix(const QString& path)
{
    return path.endsWith(containerSuffix()) ? path : path + containerSuffix();
}

CreateStowboxDialog::CreateStowboxDialog(QWidget* parent, const QString& name, const QString& dir,
                                         Qt::WindowFlags flags)
    : QDialog(parent, flags), _path(dir), _name(name)
{
    setWindowTitle(tr("Container options"));
    setWindowFlags(Qt::Dialog | flags);
    setModal(true);
    setFixedWidth(350);
    fitWidthToTitle(this);

    // Done before the path is joined below, so a name given as "box" already appears in the field
    // as "box.sbx".
    if (!_name.endsWith(containerSuffix()))
        _name += containerSuffix();

    auto* layout = new QVBoxLayout(this);

    auto* pathBlock = new QVBoxLayout;
    pathBlock->setSpacing(0);
    pathBlock->addWidget(new QLabel(tr("Name stowbox:")));
    auto* pathRow = new QHBoxLayout;
    pathRow->setSpacing(10);
    _pathEdit = new QLineEdit(platform::nativeSeparators(platform::joinPath(dir, _name)));
    _pathEdit->setObjectName(QStringLiteral("path"));
    QPushButton* pathButton = sideButton(tr("Path..."));
    pathRow->addWidget(_pathEdit);
    pathRow->addWidget(pathButton);
    pathBlock->addLayout(pathRow);
    layout->addLayout(pathBlock);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    layout->addSpacing(15);
    auto* partRow = new QHBoxLayout;
    auto* divideBox = new QCheckBox(tr("Divide into parts"));
    divideBox->setObjectName(QStringLiteral("divide"));
    _partSizeSpin = new QDoubleSpinBox;
    _partSizeSpin->setObjectName(QStringLiteral("partSize"));
    // The range has to come before the value: the spin box's default maximum is 99.99, and 500
    // would be cut down to it. Zero stays allowed because partSize reads it as no parts.
    _partSizeSpin->setRange(0, 99999.9);
    _partSizeSpin->setDecimals(1);
    _partSizeSpin->setSingleStep(10);
    _partSizeSpin->setValue(500);
    _unitCombo = new QComboBox;
    _unitCombo->setObjectName(QStringLiteral("unit"));
    // The unit's key travels as item data and is the power of 1024 that partSize multiplies by.
    // Setting index 2 further down relies on the units being listed in key order.
    for (auto unit = SizeUnitNameMap.cbegin(); unit != SizeUnitNameMap.cend(); ++unit)
        _unitCombo->addItem(unit.value(), int(unit.key()));
    partRow->addWidget(divideBox);
    partRow->addStretch();
    partRow->addWidget(new QLabel(QStringLiteral("~")));
    partRow->addWidget(_partSizeSpin);
    partRow->addWidget(_unitCombo);
    layout->addLayout(partRow);

    layout->addSpacing(15);
    auto* buttonRow = new QHBoxLayout;
    const QString pattern = QStringLiteral("   %1...   ");
    QPushButton* passwordButton = sideButton(pattern.arg(tr("Set password")));
    QPushButton* authorButton = sideButton(pattern.arg(tr("Author details")));
    passwordButton->setObjectName(QStringLiteral("setPassword"));
    authorButton->setObjectName(QStringLiteral("authorDetails"));
    buttonRow->addStretch();
    buttonRow->addWidget(passwordButton, 2);
    buttonRow->addStretch();
    buttonRow->addWidget(authorButton, 2);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);

    layout->addSpacing(15);
    auto* flagRow = new QHBoxLayout;
    _vaultBox = new QCheckBox(tr("Vault"));
    _readOnlyBox = new QCheckBox(tr("Read only"));
    _vaultBox->setObjectName(QStringLiteral("vault"));
    _readOnlyBox->setObjectName(QStringLiteral("readOnly"));
    _vaultBox->setToolTip(wrapText(
        tr("A vault is read-only plus no extraction: extract, extract-to and unpack-all are rejected, preview "
           "reads records into memory only, and modifying is forbidden as well. Checking a vault also sets and "
           "locks read-only. The flags cannot be removed later."),
        64));
    _readOnlyBox->setToolTip(wrapText(
        tr("The stowbox cannot be modified after creation: adding, removing, renaming, moving and saving are "
           "rejected. Extracting, viewing and searching still work. The flag cannot be removed later."),
        64));
    flagRow->addWidget(_vaultBox, 1);
    flagRow->addWidget(_readOnlyBox, 1);
    layout->addLayout(flagRow);

    layout->addSpacing(15);
    layout->addStretch();
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(translatedButton("Ok"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(translatedButton("Cancel"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    layout->addWidget(buttons);

    // Core and settings are both optional here. Without a core the record stays as default built;
    // with settings, three of its fields are overwritten.
    if (stowCore && stowCore->veltra())
        _info = stowCore->veltra()->info(std::string());
    if (appSettings) {
        const AppSettings::Parameters& parameters = appSettings->parametersGroup();
        _info.author = parameters.author.toStdString();
        _info.contacts = parameters.contacts.toStdString();
        _info.copyright = parameters.copyright.toStdString();
    }
    // The description in the settings is not carried over, and one from the core's record is
    // dropped, so a new container has a description only if the author dialog supplies it.
    _info.description.clear();

    // Connected before the default is applied, so that ticking the box below also enables the size
    // controls.
    connect(divideBox, &QCheckBox::toggled, this, [this](bool on) {
        _partSizeSpin->setEnabled(on);
        _unitCombo->setEnabled(on);
    });
    // Zero, a negative size and missing settings all mean no dividing; the cast to unsigned is
    // reached only for a positive size.
    const qint64 split = appSettings ? appSettings->parametersGroup().defaultSplitSize : 0;
    if (split > 0) {
        applyPartSizeDefault(quint64(split));
        divideBox->setChecked(true);
    } else {
        // The box starts unticked, so setting it to false emits no toggled signal and the lambda
        // does not run. The controls are therefore disabled by hand.
        _partSizeSpin->setEnabled(false);
        _unitCombo->setEnabled(false);
        divideBox->setChecked(false);
        _unitCombo->setCurrentIndex(2);
    }

    connect(_vaultBox, &QCheckBox::toggled, this, &CreateStowboxDialog::onVaultToggled);
    connect(pathButton, &QPushButton::clicked, this, &CreateStowboxDialog::onPushButtonPathClicked);
    connect(passwordButton, &QPushButton::clicked, this, &CreateStowboxDialog::onPushButtonSetPasswdClicked);
    connect(authorButton, &QPushButton::clicked, this, &CreateStowboxDialog::onPushButtonAuthorDetailsClicked);
    // Ok goes through the overridden accept, so Enter, which presses this default button, meets
    // the same checks as a click.
    connect(ok, &QPushButton::clicked, this, &CreateStowboxDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CreateStowboxDialog::applyPartSizeDefault(quint64 bytes)
{
    // Counted down to the largest unit there is; the spin box bounds the rest.
    int unit = 0;
    // Each shift divides by 1024 and drops the remainder: 524288000 becomes 512000, then 500,
    // giving 500 Mb, while 1536 becomes 1 Kb. The comparison is strict, so exactly 1024 stays 1024
    // B and 1048576 shows as 1024 Kb.
    while (bytes > 1024 && unit < int(AppSettings::DataSize::Gb)) {
        bytes >>= 10;
        ++unit;
    }
    _unitCombo->setCurrentText(SizeUnitNameMap.value(AppSettings::DataSize(unit)));
    _partSizeSpin->setValue(double(bytes));
}

int CreateStowboxDialog::exec()
{
    // Cancelling the file dialog ends the call before the form is ever shown. Opening the form
    // with open skips this step and leaves the constructor's path in the field.
    if (!choosePath())
        return QDialog::Rejected;
    return QDialog::exec();
}

void CreateStowboxDialog::accept()
{
    // Stops at the first check that fails, so the user sees one box at a time and the vault
    // question comes only when nothing else holds the form open. A yes to replacing a file
    // outlives a later refusal, so the next Ok does not ask again for that path.
    if (!pathAccepted() || !partSizeAccepted() || !vaultConfirmed())
        return;
    QDialog::accept();
}

bool CreateStowboxDialog::pathAccepted()
{
    const QString typed = _pathEdit->text().trimmed();
    if (typed.isEmpty()) {
        refuse(this, tr("No stowbox path"), tr("Enter or choose the path of the new stowbox."));
        return false;
    }
    // The file written is the file named in the field, so the field shows it.
    const QString target = withContainerSuffix(typed);
    if (target != _pathEdit->text())
        _pathEdit->setText(target);

    const QFileInfo info(target);
    // Tested before exists, which is true for folders too and would lead to the replace question.
    if (info.isDir()) {
        refuse(this, tr("The path names a folder"),
               tr("A folder exists at\n%1\nChoose another name for the stowbox.").arg(target));
        return false;
    }
    // Compared as exact text, so another spelling of a confirmed path is asked about again.
    if (!info.exists() || target == _confirmedPath)
        return true;

    QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::NoButton, this);
    setPlainTexts(box, tr("The file already exists"),
                  tr("%1\nalready exists. Replace it with the new stowbox?").arg(target));
    QPushButton* yes = box.addButton(translatedButton("Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(translatedButton("No"), QMessageBox::NoRole);
    // Enter on this box keeps the existing file. Any way of closing it other than the yes button
    // counts as a no.
    box.setDefaultButton(no);
    box.exec();
    if (box.clickedButton() != yes)
        return false;
    _confirmedPath = target;
    return true;
}

bool CreateStowboxDialog::partSizeAccepted()
{
    if (!_partSizeSpin->isEnabled() || _partSizeSpin->value() == 0)
        return true;
    // The truncated byte count is compared: 500 Kb is 512000 and is refused, 1 Mb is 1048576 and
    // passes. A value of 0.5 B truncates to 0 bytes and is refused too, since only a zero in the
    // field means no parts.
    if (partSize().first >= minimumPartSize)
        return true;
    refuse(this, tr("The part size is too small"),
           tr("A part must hold at least 1 Mb. Choose a larger size or turn off dividing into parts."));
    return false;
}

// Unlike the replace question, the answer is not remembered: each accept that gets this far with
// the box ticked asks again.
bool CreateStowboxDialog::vaultConfirmed()
{
    if (!_vaultBox->isChecked())
        return true;
    QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::NoButton, this);
    setPlainTexts(box, tr("Create the stowbox as a vault?"),
                  wrapText(tr("A vault forbids extracting its contents to disk and implies read-only. The flags are "
                              "written to the container header and cannot be removed later — only repacking "
                              "without them produces a modifiable copy."),
                           64));
    keepTextLines(box);
    QPushButton* yes = box.addButton(translatedButton("Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(translatedButton("No"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

// Compares with the field's present text, so editing the path after a yes withdraws the leave. A
// file that appears after the checks found none is not covered either.
bool CreateStowboxDialog::replaceConfirmed() const
{
    return !_confirmedPath.isEmpty() && _confirmedPath == withContainerSuffix(_pathEdit->text().trimmed());
}

// Works from the field and adds the suffix itself, so the result is right even if accept has not
// run.
QFileInfo CreateStowboxDialog::filePath()
{
    _path = withContainerSuffix(_pathEdit->text().trimmed());
    return QFileInfo(_path);
}

// The spin box's enabled state stands in for the divide check box, which is not kept as a member.
// No parts gives zero with an empty unit; otherwise the unit is "B" whatever the combo shows.
QPair<quint64, QString> CreateStowboxDialog::partSize() const
{
    if (!_partSizeSpin->isEnabled() || _partSizeSpin->value() == 0)
        return {0, QString()};
    const int unit = _unitCombo->currentData(Qt::UserRole).toInt();
    // For 1.5 Kb this is 1.5 times 1024, or 1536; for 500 Mb it is 500 times 1024 squared, or
    // 524288000. A fraction of a byte is cut off.
    const double bytes = _partSizeSpin->value() * std::pow(1024.0, unit);
    return {quint64(bytes), QStringLiteral("B")};
}

bool CreateStowboxDialog::isReadOnly() const
{
    return _readOnlyBox->isChecked();
}

bool CreateStowboxDialog::isVault() const
{
    return _vaultBox->isChecked();
}

// The read-only tick is saved before it is forced on, and put back when the vault is unticked. The
// signal comes only on a change, so a second "on" cannot overwrite the saved state with the forced
// one.
void CreateStowboxDialog::onVaultToggled(bool on)
{
    if (on) {
        _savedReadOnly = _readOnlyBox->isChecked();
        _readOnlyBox->setChecked(true);
        _readOnlyBox->setEnabled(false);
    } else {
        _readOnlyBox->setEnabled(true);
        _readOnlyBox->setChecked(_savedReadOnly);
    }
}

// The form's parent owns the file dialog, since on the first call the form is not on screen yet. A
// cancel leaves the field and an earlier confirmation as they were.
bool CreateStowboxDialog::choosePath()
{
    const QString answer = QFileDialog::getSaveFileName(parentWidget(), tr("Save Stowbox"), _pathEdit->text(),
                                                        tr("Stowboxes (*.%1)").arg(containerExtension));
    if (answer.isEmpty())
        return false;
    const QString native = platform::nativeSeparators(answer);
    // If old.sbx exists and is chosen by that name, the two strings match and the path counts as
    // confirmed. If "old" is chosen, the suffix makes them differ, so the form asks about old.sbx
    // itself.
    const QString target = withContainerSuffix(native);
    // The file dialog asked about the file it was given, not one with a suffix
    // added, and only when that file was there.
    _confirmedPath = target == native && QFileInfo::exists(target) ? target : QString();
    _pathEdit->setText(target);
    _path = _pathEdit->text();
    return true;
}

void CreateStowboxDialog::onPushButtonPathClicked()
{
    choosePath();
}

void CreateStowboxDialog::onPushButtonSetPasswdClicked()
{
    SetPasswordDialog dialog(_password, _keySize, this);
    dialog.setModal(true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Reached only on accept, so a cancelled dialog leaves password and key size alone. Accepting
    // with empty entries is how encryption is turned off again.
    _keySize = dialog.keySize();
    _password = dialog.password();
    _isEncrypt = !_password.isEmpty();
}

void CreateStowboxDialog::onPushButtonAuthorDetailsClicked()
{
    AuthorEditDialod dialog(_info, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Copies these four fields only; anything else in the record stays as the constructor left it.
    _info.author = dialog.author().toStdString();
    _info.contacts = dialog.contacts().toStdString();
    _info.copyright = dialog.copyright().toStdString();
    _info.description = dialog.description().toStdString();
}
