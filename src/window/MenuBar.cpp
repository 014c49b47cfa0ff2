// Builds the four menus from the action set and gives them their titles again on
// every language change; the actions re-read their own texts in the action set.
#include "window/MenuBar.h"

#include "core/Application.h"
#include "window/Actions.h"

#include <QDebug>
#include <QEvent>
#include <QMenu>

// Construction creates six menus with empty titles, fills them with shared actions, and leaves the
// wording to retranslate(). That method runs once at the end of the constructor and again on each
// languageChanged signal from the application object. It dereferences all six menu pointers
// without checks, so every menu has to exist before the first call.
MenuBar::MenuBar()
    : QMenuBar(nullptr)
{
    auto topMenu = [this] {
        QMenu* menu = addMenu(QString());
        menu->setMinimumWidth(250);
        return menu;
    };
    _fileMenu = topMenu();
    _commandsMenu = topMenu();
    _parametersMenu = topMenu();
    _referenceMenu = topMenu();

    // Without an action set the menus stay empty but still exist, so the getters and retranslate()
    // keep working.
    if (appActions) {
        _fileMenu->addAction(appActions->newAction());
        _fileMenu->addAction(appActions->saveAction());
        _fileMenu->addSeparator();
        _fileMenu->addAction(appActions->addFilesAction());
        _fileMenu->addAction(appActions->addFolderAction());
        _fileMenu->addSeparator();
        _fileMenu->addAction(appActions->exitAction());

        _commandsMenu->addAction(appActions->deleteAction());
        _commandsMenu->addAction(appActions->extractItemsAction());
        _commandsMenu->addAction(appActions->moveAction());
        _commandsMenu->addAction(appActions->searchAction());
        _commandsMenu->addSeparator();
        _commandsMenu->addAction(appActions->createAction());
        _commandsMenu->addAction(appActions->extractAction());
        _commandsMenu->addAction(appActions->diagnosticAction());
        _commandsMenu->addAction(appActions->rebuildIndexesAction());
        _commandsMenu->addSeparator();
        _commandsMenu->addAction(appActions->infoStowboxAction());
        _commandsMenu->addAction(appActions->showLogAction());
    }

    // Created outside the null checks because retranslate() titles both submenus, and before
    // settingsAction() is added so that they stand above it.
    _languageMenu = _parametersMenu->addMenu(QString());
    _themeMenu = _parametersMenu->addMenu(QString());
    if (appActions) {
        // addActions() does not take ownership: the menu only lists actions that belong elsewhere.
        _languageMenu->addActions(appActions->languageActions());
        _themeMenu->addActions(appActions->themeActions());
        _parametersMenu->addAction(appActions->settingsAction());
        _referenceMenu->addAction(appActions->infoAction());
        _referenceMenu->addAction(appActions->supportUsAction());
    }

    retranslate();
    // The cast yields null under a plain QCoreApplication; titles then change only when
    // retranslate() is called directly.
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance()))
        connect(app, &Application::languageChanged, this, &MenuBar::retranslate);
}

void MenuBar::retranslate()
{
    _fileMenu->setTitle(tr("File"));
    _commandsMenu->setTitle(tr("Commands"));
    _parametersMenu->setTitle(tr("Parameters"));
    _referenceMenu->setTitle(tr("Reference"));
    _languageMenu->setTitle(tr("Language"));
    _themeMenu->setTitle(tr("Theme"));
}

void MenuBar::changeEvent(QEvent* event)
{
    // Only logs; the titles follow the languageChanged signal, not this event.
    if (event->type() == QEvent::LanguageChange)
        qDebug() << "MenuBar::changeEvent: language change";
    QMenuBar::changeEvent(event);
}
