// The integrity-check notice: the container's name, a disabled Ok. Rule: the
// container name is shown as plain text.
#include "dialogs/DiagnosticDialog.h"

#include "core/AppSettings.h"
#include "core/UiBoxes.h"
#include "core/StowboxCore.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a fixed-size window with a wrapped message above one button. Everything happens in this
// constructor: the dialog neither starts a check nor follows its progress. The label and button
// box are created without a parent and become owned by the dialog when its layout takes them.
DiagnosticDialog::DiagnosticDialog(QWidget*, Qt::WindowFlags flags) : QDialog(nullptr, flags)
{
    setWindowTitle(tr("Diagnostic"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(450, 300);
    fitWidthToTitle(this);

    // With no core object the name is empty and the message mentions just ".sbx".
    const QString name = stowCore ? stowCore->name() : QString();
    _textLabel = new QLabel;
    _textLabel->setTextFormat(Qt::PlainText);
    _textLabel->setWordWrap(true);
    // Both parts go into one arg call, so a "%2" inside a container's name is kept as text instead
    // of being replaced.
    _textLabel->setText(tr("The stowbox %1 is checked for integrity and errors...")
                            .arg(QStringLiteral("%1.%2").arg(name, QStringLiteral("sbx"))));
    QFont font = _textLabel->font();
    font.setPointSize(12);
    _textLabel->setFont(font);
    QPalette palette = _textLabel->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, AppSettings::secondaryTextColor());
    _textLabel->setPalette(palette);

    _buttonBox = new QDialogButtonBox;
    QPushButton* ok = _buttonBox->addButton(QCoreApplication::translate("QPushButton", "Ok"),
                                            QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Disabling the box disables Ok inside it too, so a click cannot reach accept.
    _buttonBox->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(_textLabel);
    layout->addStretch();
    layout->addWidget(_buttonBox);
}
