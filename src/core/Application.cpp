// The program's QApplication: forwards theme and language to Appearance and relays its
// announcements as the application's own signals.
// Rule: palette changes reach the application object as events (this Qt has no colour-scheme
// signal); every one of them goes to the darkness check.
#include "core/Application.h"

#include "core/Languages.h"

#include <QEvent>

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), workDir(QDir::current())
{
    look = new Appearance(this);
    connect(look, &Appearance::languageChanged, this, &Application::languageChanged);
    connect(look, &Appearance::darknessChanged, this,
            [this](bool dark) { emit osThemeChanged(dark ? OsTheme::Dark : OsTheme::Light); });
}

Application::~Application() = default;

QDir Application::tmpDir() const
{
    return workDir;
}

Appearance* Application::appearance() const
{
    return look;
}

QMap<QString, QString> Application::languages()
{
    return Languages::table();
}

QString Application::languageForLocale(const QLocale& locale)
{
    return Languages::forLocale(locale);
}

void Application::setLanguage(const QLocale& locale)
{
    look->setLanguage(locale);
}

Application::ColorScheme Application::colorSchemeFromName(const QString& name)
{
    return Appearance::colorSchemeFromName(name);
}

Application::ColorScheme Application::colorScheme() const
{
    return look->colorScheme();
}

void Application::setColorScheme(ColorScheme scheme)
{
    look->setColorScheme(scheme);
}

void Application::applyColorScheme(ColorScheme scheme)
{
    look->applyColorScheme(scheme);
}

QPalette Application::buildPalette(bool dark)
{
    return Appearance::buildPalette(dark);
}

void Application::checkOsTheme()
{
    look->checkOsTheme();
}

bool Application::event(QEvent* event)
{
    if (look && (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange))
        look->onPaletteChanged();
    return QApplication::event(event);
}

void Application::onShowMainWindow()
{
}

void Application::onShowSplashSreen()
{
}
