// The program's QApplication: owner of the long-lived top-level objects, and the face that
// the rest of the program sees for theme and interface language (kept in Appearance).
// Rule: the constructor stays free of the start-up sequence (fonts, settings, licence,
// windows), so tests can construct the application object and reach theme and language;
// start() runs the start-up and the destructor the shutdown.
#pragma once

#include "core/Appearance.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QMap>
#include <QPalette>
#include <QString>

class Actions;
class AppSettings;
class MainWindow;
class QTimer;
class SplashScreen;
class StowboxCore;

class Application : public QApplication
{
    Q_OBJECT

public:
    enum class OsTheme : quint8 { Light = 0, Dark = 1 };
    using ColorScheme = Appearance::ColorScheme;

    Application(int& argc, char** argv);
    ~Application() override;

    // The start-up road: fonts, settings, theme, language, the licence agreement on the
    // first start, the core and the action set, the working directory, then the file of
    // the command line, the main window at once, or the splash screen.
    void start();
    // The first argument after the program that is no option and ends with "sbx" or "sbp".
    static QString commandLineFile(const QStringList& arguments);
    // False only when the licence agreement was declined; the event loop never runs then.
    bool isInitialized() const { return initialized; }

    // The temporary working directory; the current directory until the start-up prepares it.
    QDir tmpDir() const;

    MainWindow* mainWindowObject() const { return mainWindow; }
    SplashScreen* splashScreenObject() const { return splashScreen; }

    Appearance* appearance() const;

    static QMap<QString, QString> languages();
    static QString languageForLocale(const QLocale& locale);
    void setLanguage(const QLocale& locale);

    static ColorScheme colorSchemeFromName(const QString& name);
    ColorScheme colorScheme() const;
    void setColorScheme(ColorScheme scheme);
    void applyColorScheme(ColorScheme scheme);
    static QPalette buildPalette(bool dark);
    void checkOsTheme();

    // Forwards every call unchanged to the base.
    bool notify(QObject* receiver, QEvent* event) override;

signals:
    void languageChanged();
    void osThemeChanged(Application::OsTheme theme);

protected:
    bool event(QEvent* event) override;

private slots:
    void onShowMainWindow();
    void onShowSplashSreen();

private:
    Appearance* look = nullptr;
    MainWindow* mainWindow = nullptr;
    SplashScreen* splashScreen = nullptr;
    StowboxCore* core = nullptr;
    AppSettings* settings = nullptr;
    Actions* actions = nullptr;
    QDir workDir;
    QString ownWorkDir;        // made by this process; empty until made
    QElapsedTimer showTimer;
    QTimer* splashTimer = nullptr;       // "splashTimer": 200 ms to the splash screen
    QTimer* mainWindowTimer = nullptr;   // "mainWindowTimer": 3000 ms of splash screen
    bool noSplash = false;
    bool initialized = false;
};
