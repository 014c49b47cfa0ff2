// The program's QApplication: forwards theme and language to Appearance and relays its
// announcements as the application's own signals.
// Rule: palette changes reach the application object as events (this Qt has no colour-scheme
// signal); every one of them goes to the darkness check. The start-up is in
// ApplicationStartup.cpp, the shutdown in the destructor below.
#include "core/Application.h"

#include "core/AppSettings.h"
#include "core/Languages.h"
#include "core/Quitting.h"
#include "core/SplashScreen.h"
#include "core/StowboxCore.h"
#include "core/WorkDirectory.h"
#include "window/Actions.h"
#include "window/MainWindow.h"

#include <QDebug>
#include <QEvent>
#include <QEventLoop>
#include <QFileOpenEvent>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

bool quittingNow = false;  // GUI thread only

} // namespace

bool applicationIsQuitting()
{
    return quittingNow;
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), workDir(QDir::current())
{
    look = new Appearance(this);
    connect(look, &Appearance::languageChanged, this, &Application::languageChanged);
    connect(look, &Appearance::darknessChanged, this,
            [this](bool dark) { emit osThemeChanged(dark ? OsTheme::Dark : OsTheme::Light); });
}

Application::~Application()
{
    qDebug() << "Application::~Application()";
    // Only the directory this process made is removed; a declined start made none.
    if (!ownWorkDir.isEmpty() && !workdir::remove(ownWorkDir))
        qWarning() << "The working directory could not be removed:" << ownWorkDir;
    delete splashScreen;
    splashScreen = nullptr;
    delete mainWindow;
    mainWindow = nullptr;
    delete core;
    core = nullptr;
    delete actions;
    actions = nullptr;
    delete settings;
    settings = nullptr;
}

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
    if (event->type() == QEvent::Quit) {
        // The toolkit closes every window inside this call; a refused close cancels
        // the quit, so the flag lasts exactly as long as the closing.
        const QScopedValueRollback<bool> closing(quittingNow, true);
        return QApplication::event(event);
    }
    if (look && (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange))
        look->onPaletteChanged();
    if (event->type() == QEvent::FileOpen && initialized) {
        qDebug() << "event->type() == QEvent::FileOpen";
        // A window that has just appeared is given half a second before it opens a file.
        if (showTimer.isValid()) {
            while (showTimer.elapsed() < 500) {
                QEventLoop wait;
                QTimer::singleShot(50, &wait, &QEventLoop::quit);
                wait.exec();
            }
        }
        const QUrl url = static_cast<QFileOpenEvent*>(event)->url();
        onShowMainWindow();
        mainWindow->openFile(url);
    }
    return QApplication::event(event);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Every event of the program passes here: anything added would run for each
    // of them and could swallow one, so the call goes on to the base unchanged.
    return QApplication::notify(receiver, event);
}

void Application::onShowMainWindow()
{
    if (splashScreen) {
        splashScreen->close();
        delete splashScreen;
        splashScreen = nullptr;
    }
    if (!mainWindow)
        mainWindow = new MainWindow;
    mainWindow->show();
    // Counted from the moment the window is there, not from before it was built.
    showTimer.restart();
}

void Application::onShowSplashSreen()
{
    if (mainWindow)
        return;
    const QImage image(QStringLiteral(":/app/img/splashScreen"));
    const QList<QScreen*> screens = QGuiApplication::screens();
    splashScreen = new SplashScreen(screens.isEmpty() ? nullptr : screens.first(),
                                    QPixmap::fromImage(image));
    splashScreen->setWindowFlags(splashScreen->windowFlags() | Qt::WindowStaysOnTopHint);
    splashScreen->show();
    mainWindowTimer->start();
    showTimer.restart();
}
