// The start-up road of the application, in the order the program depends on: the
// settings before theme and language, the licence agreement before the core, the
// working directory before any window, because the browser's icons are made in it.
// A declined agreement ends the start with nothing made; the program then exits 0.
#include "core/Application.h"

#include "core/AppFonts.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "core/Version.h"
#include "core/WorkDirectory.h"
#include "dialogs/LicenseDialog.h"
#include "window/Actions.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QDateTime>
#include <QDebug>
#include <QFontDatabase>
#include <QStyleFactory>
#include <QTimer>
#include <QUrl>

// The three letters are compared as written, and no dot is needed before them.
QString Application::commandLineFile(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(QLatin1Char('-')))
            continue;
        if (argument.endsWith(QLatin1String("sbx")) || argument.endsWith(QLatin1String("sbp")))
            return argument;
    }
    return {};
}

void Application::start()
{
    setApplicationName(QStringLiteral("Stowbox"));
    setApplicationVersion(version::text());
    qDebug() << QStyleFactory::keys();
    qDebug() << "* PROJECT_VERSION   :" << version::text();
    qDebug() << "* VELTRA_VERSION    :" << version::library;
    qDebug() << "* DATE_BUILD        :"
             << QDateTime::fromString(QLatin1String(version::buildDate), Qt::ISODate).toString(Qt::TextDate);

    setEffectEnabled(Qt::UI_AnimateMenu);
    setEffectEnabled(Qt::UI_FadeMenu);
    setEffectEnabled(Qt::UI_AnimateCombo);
    setEffectEnabled(Qt::UI_AnimateTooltip);
    setEffectEnabled(Qt::UI_FadeTooltip);

    if (QFontDatabase::applicationFontFamilies(0).isEmpty())
        appfonts::registerBundled();

    settings = new AppSettings;
    qDebug() << "language:" << settings->mainGroup().language;
    look->rememberStartingLook();
    applyColorScheme(colorSchemeFromName(settings->mainGroup().theme));

    const QString storedLanguage = settings->mainGroup().language;
    const QLocale wanted = storedLanguage.isEmpty() ? QLocale::system() : QLocale(storedLanguage);
    setLanguage(QLocale(languageForLocale(wanted)));

    if (settings->parametersGroup().isFirstStart) {
        LicenseDialog dialog(1);
        if (dialog.exec() != QDialog::Accepted) {
            initialized = false;
            return;
        }
        initialized = true;
        settings->parametersGroup().isFirstStart = false;
        setLanguage(QLocale(dialog.language()));
    } else {
        initialized = true;
    }

    core = new StowboxCore;
    actions = new Actions;

    // Made before any window: the browser's icon provider writes into it.
    ownWorkDir = workdir::create();
    workDir = ownWorkDir.isEmpty() ? QDir::current() : QDir(ownWorkDir);
    qDebug() << "TmpPath:" << workDir.absolutePath();

    const QStringList arguments = QCoreApplication::arguments();
    qDebug() << "argumentsList" << arguments;
    qDebug() << arguments.size();
    noSplash = arguments.contains(QStringLiteral("--no-splash")) || arguments.contains(QStringLiteral("-ns"));
    const QString file = commandLineFile(arguments);

    splashTimer = new QTimer(this);
    splashTimer->setObjectName(QStringLiteral("splashTimer"));
    splashTimer->setSingleShot(true);
    splashTimer->setInterval(200);
    connect(splashTimer, &QTimer::timeout, this, &Application::onShowSplashSreen);
    mainWindowTimer = new QTimer(this);
    mainWindowTimer->setObjectName(QStringLiteral("mainWindowTimer"));
    mainWindowTimer->setSingleShot(true);
    mainWindowTimer->setInterval(3000);
    connect(mainWindowTimer, &QTimer::timeout, this, &Application::onShowMainWindow);

    if (!file.isEmpty()) {
        onShowMainWindow();
        mainWindow->openFile(QUrl::fromLocalFile(file));
    } else if (noSplash) {
        onShowMainWindow();
    } else {
        splashTimer->start();
    }

    // Exit closes the main window first, so it asks the question a title-bar close asks.
    connect(actions->exitAction(), &QAction::triggered, this, [this] {
        if (mainWindow && !mainWindow->close())
            return;
        quit();
    });
}
