// The licence agreement with its two answers. The licence page of the interface
// language is shown when the resources hold one, else the English page.
#include "dialogs/LicenseDialog.h"

#include "core/Application.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Tries the page of the locale's language, then "en_US", then "en", and returns the first that
// opens. If none does, the text is empty and the dialog still appears with its two buttons.
QString licenceText()
{
    const QString code = Application::languageForLocale(QLocale());
    for (const QString& name : {code, QStringLiteral("en_US"), QStringLiteral("en")}) {
        QFile page(QStringLiteral(":/license/%1.html").arg(name));
        if (page.open(QIODevice::ReadOnly))
            return QString::fromUtf8(page.readAll());
    }
    return {};
}

} // namespace

LicenseDialog::LicenseDialog(int, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setWindowTitle(tr("License agreement"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QTextBrowser;
    // A click on a link must not replace the licence with another page.
    text->setOpenLinks(false);
    text->setHtml(licenceText());
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(tr("Accept"), QDialogButtonBox::AcceptRole);
    // Escape also ends in reject(), so leaving that way counts as declining.
    buttons->addButton(tr("Decline"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(640, 480);
}

LicenseDialog::~LicenseDialog() = default;

// Worked out anew from the default locale on each call. It names the locale's language even when
// licenceText() fell back to an English page.
QString LicenseDialog::language() const
{
    return Application::languageForLocale(QLocale());
}
