// The settings window: the tab widget, Ok and Cancel, accept, "Default" and the
// one-time warning of the parameters page. The pages are built in
// SettingsDialogPages.cpp. Rule: Cancel writes nothing, but a confirmed reset
// is already in the in-memory settings and stays there.
#include "dialogs/SettingsDialog.h"

#include "core/AppSettings.h"
#include "dialogs/CreateStowboxDialog.h"
#include "dialogs/DataSizeSpinBoxLayout.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

// Assembles the settings window and moves values between its fields and the in-memory settings.
// The constructor has both pages built first, which sets the field pointers that accept and
// resetToDefault depend on. accept checks the part size, then copies the fields into the
// parameters group, saves and closes. resetToDefault goes the other way: it resets the group and
// refreshes the fields from it, without saving. onTabChanged shows a warning when the second tab
// is opened.
SettingsDialog::SettingsDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setWindowTitle(tr("Settings"));
    setFixedWidth(500);
    setMinimumHeight(450);

    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(createAuthorPage(), tr("Author"));
    tabs->addTab(createParametersPage(), tr("Stowbox"));
    layout->addWidget(tabs);
    layout->addStretch();

    auto* buttons = new QDialogButtonBox(Qt::Horizontal);
    buttons->addButton(QCoreApplication::translate("QPushButton", "Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QCoreApplication::translate("QPushButton", "Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
    layout->addWidget(buttons);

    // Connected after both tabs were added, because adding the first tab to an empty QTabWidget
    // already emits currentChanged.
    connect(tabs, &QTabWidget::currentChanged, this, &SettingsDialog::onTabChanged);
}

void SettingsDialog::accept()
{
    // The check comes before any assignment, so a refused size leaves the whole group as it was.
    // 500 Kb is 512000 bytes and is refused; 1024 Kb is 1048576 bytes and passes; 0 passes because
    // it means no parts.
    const quint64 split = _splitRow->value();
    if (split != 0 && split < CreateStowboxDialog::minimumPartSize) {
        QMessageBox box(QMessageBox::Warning, QString(), tr("The part size is too small"), QMessageBox::NoButton,
                        this);
        box.setInformativeText(tr("A part must hold at least 1 Mb. Choose a larger default part size, or 0 to "
                                  "create stowboxes without parts."));
        box.addButton(QCoreApplication::translate("QPushButton", "Ok"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }

    AppSettings::Parameters& parameters = appSettings->parametersGroup();
    parameters.author = _authorEdit->text();
    // Plain text is stored, so formatting is lost even if the field was not touched: "<b>bold</b>
    // mail" comes back as "bold mail".
    parameters.contacts = _contactsEdit->toPlainText();
    parameters.copyright = _copyrightEdit->text();
    parameters.description = _descriptionEdit->toPlainText();
    parameters.maxBox = qint64(_maxBoxRow->value());
    // The cast loses nothing as long as the row was built from a 32-bit count, since such a row
    // stops at 3 Gb, or 3221225472 bytes. The maxBox and split rows are built from 64-bit counts.
    parameters.maxCache = quint32(_maxCacheRow->value());
    parameters.minFrame = quint32(_minFrameRow->value());
    parameters.maxFrame = quint32(_maxFrameRow->value());
    parameters.optimize = _optimizeBox->isChecked();
    parameters.defaultMthCmp = _methodCombo->currentText();
    parameters.defaultSplitSize = qint64(split);
    appSettings->save();
    // The base version is named explicitly; a plain accept() would call this override again
    // without end.
    QDialog::accept();
}

void SettingsDialog::resetToDefault()
{
    QMessageBox box(QMessageBox::Question, tr("Reset to default"), tr("Reset settings to default?"),
                    QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
    QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Enter lands on Cancel, so the reset needs a deliberate choice of Yes.
    box.setDefaultButton(cancel);
    box.exec();
    if (box.clickedButton() != yes)
        return;

    AppSettings::Parameters& parameters = appSettings->parametersGroup();
    // The fields must be refreshed after this call, because Ok writes what they show and would
    // otherwise bring the old values back. The author fields are not refreshed: the reset leaves
    // the author details alone.
    parameters.resetToDefault();
    _methodCombo->setCurrentText(parameters.defaultMthCmp);
    _optimizeBox->setChecked(parameters.optimize);
    _splitRow->setValue(quint64(parameters.defaultSplitSize));
    _maxBoxRow->setValue(quint64(parameters.maxBox));
    _minFrameRow->setValue(parameters.minFrame);
    _maxFrameRow->setValue(parameters.maxFrame);
    _maxCacheRow->setValue(parameters.maxCache);
}

void SettingsDialog::onTabChanged(int index)
{
    // Index 1 is the parameters page because it is added second in the constructor; a tab inserted
    // before it would move the warning to the wrong page.
    if (index != 1 || _warningShown || !appSettings->parametersGroup().showDangerousMsg)
        return;
    // Set before exec(), which runs its own event loop, so another tab change meanwhile cannot
    // open a second box.
    _warningShown = true;

    QMessageBox box(QMessageBox::Warning, tr("Attention!"),
                    tr("Changing the settings in this window may break the stowbox during creation. When changing "
                       "these parameters, you must understand why you are doing this and what result you want to "
                       "get.<br>If unsuccessful, you can return to the default settings by clicking the "
                       "appropriate button."),
                    QMessageBox::NoButton, this);
    // The message contains a <br>, which needs rich text to become a line break.
    box.setTextFormat(Qt::RichText);
    QPushButton* ok = box.addButton(QCoreApplication::translate("QPushButton", "Ok"), QMessageBox::AcceptRole);
    QPushButton* never = box.addButton(QStringLiteral("   %1   ").arg(tr("Don't show again")), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.exec();
    if (box.clickedButton() == never) {
        // Saved at once, so a later Cancel of the window does not bring the warning back. Field
        // edits are not included, as only accept copies them into the group.
        appSettings->parametersGroup().showDangerousMsg = false;
        appSettings->save();
    }
}
