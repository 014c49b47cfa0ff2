// The licence window: language box and answers in first-start mode, the page
// in both. Rule: filling the language box triggers nothing; only the user's
// choice (and the one call at construction) changes the interface language.
#include "dialogs/LicenseDialog.h"

#include "core/AppSettings.h"
#include "core/Application.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

QString pageOf(const QString& code)
{
    return QStringLiteral(":/licenses/%1.html").arg(code);
}

Application* application()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

QLocale storedLocale()
{
    return appSettings ? appSettings->mainGroup().locale : QLocale();
}

}  // namespace

QString LicenseDialog::pagePath(const QString& code)
{
    const QString own = pageOf(code);
    if (QFile::exists(own))
        return own;
    const QString russian = pageOf(QStringLiteral("ru"));
    if (code.startsWith(QLatin1String("ru")) && QFile::exists(russian))
        return russian;
    const QString english = pageOf(QStringLiteral("en_US"));
    return QFile::exists(english) ? english : pageOf(QStringLiteral("en"));
}

LicenseDialog::LicenseDialog(int mode, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), _mode(mode)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(560, 640);
    auto* layout = new QVBoxLayout(this);

    _textBrowser = new QTextBrowser;
    _textBrowser->document()->setDefaultStyleSheet(
        QStringLiteral("body { background-color: %1; }").arg(AppSettings::baseColor().name()));

    if (_mode) {
        const QString stored = appSettings ? appSettings->mainGroup().language : QString();
        const QLocale wanted = stored.isEmpty() ? QLocale(QLocale::system().name()) : QLocale(stored);
        const QString preselected = Application::languageForLocale(wanted);

        _languageLabel = new QLabel;
        _languageBox = new QComboBox;
        const QMap<QString, QString> languages = Application::languages();
        for (auto language = languages.cbegin(); language != languages.cend(); ++language)
            _languageBox->addItem(language.value(), language.key());
        _languageBox->setCurrentIndex(std::max(0, _languageBox->findData(preselected)));
        connect(_languageBox, &QComboBox::currentIndexChanged, this, &LicenseDialog::onLanguageSelected);

        auto* row = new QHBoxLayout;
        row->addWidget(_languageLabel, 0);
        row->addWidget(_languageBox, 1);
        layout->addLayout(row);
    }

    _textBrowser->setContentsMargins(35, 35, 35, 35);
    _textBrowser->setOpenExternalLinks(true);
    _textBrowser->setTextInteractionFlags(Qt::TextBrowserInteraction);
    layout->addWidget(_textBrowser);

    if (_mode) {
        _acceptButton = new QPushButton;
        _discardButton = new QPushButton;
        _acceptButton->setDefault(false);
        _acceptButton->setAutoDefault(false);
        _discardButton->setAutoDefault(true);
        _discardButton->setDefault(true);
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(_acceptButton);
        row->addWidget(_discardButton);
        layout->addLayout(row);
        connect(_acceptButton, &QPushButton::clicked, this, &LicenseDialog::onButtonClicked);
        connect(_discardButton, &QPushButton::clicked, this, &LicenseDialog::onButtonClicked);
        onLanguageSelected(_languageBox->currentIndex());
    } else {
        loadText(Application::languageForLocale(storedLocale()));
        setWindowTitle(tr("License agreement"));
    }
}

QString LicenseDialog::language() const
{
    if (_languageBox)
        return _languageBox->currentData(Qt::UserRole).toString();
    return Application::languageForLocale(storedLocale());
}

void LicenseDialog::loadText(const QString& code)
{
    QFile page(pagePath(code));
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text)) {
        _textBrowser->setPlainText(tr("License text is unavailable."));
        return;
    }
    QTextStream stream(&page);
    _textBrowser->setHtml(stream.readAll());
}

void LicenseDialog::retranslate()
{
    setWindowTitle(tr("License agreement"));
    if (_languageLabel)
        _languageLabel->setText(tr("Language:"));
    if (_acceptButton)
        _acceptButton->setText(tr("Accept the agreement"));
    if (_discardButton)
        _discardButton->setText(tr("Discard"));
}

void LicenseDialog::onLanguageSelected(int index)
{
    if (!_languageBox || index < 0)
        return;
    const QString code = _languageBox->itemData(index, Qt::UserRole).toString();
    if (Application* app = application())
        app->setLanguage(QLocale(code));
    loadText(code);
    retranslate();
}

void LicenseDialog::onButtonClicked()
{
    QObject* button = sender();
    if (!button)
        return;
    if (button != _acceptButton) {
        reject();
        return;
    }
    if (Application* app = application(); app && _languageBox)
        app->setLanguage(QLocale(_languageBox->currentData(Qt::UserRole).toString()));
    accept();
}
