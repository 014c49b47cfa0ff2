// Builds the actions, gives them their texts and shortcuts again on every language
// change, and enables them from the core's state: the table first, then the search,
// read-only and vault restrictions that only disable, then the actions always on.
#include "window/Actions.h"

#include "core/Application.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QLocale>

Actions* appActions = nullptr;

namespace {

Application* application()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

// Theme codes as the theme layer keeps them: 0 system, 1 light, 2 dark.
int storedThemeCode()
{
    Application* app = application();
    return app ? int(app->colorScheme()) : 0;
}

} // namespace

Actions::Actions()
{
    appActions = this;
    _newAction = new QAction;
    _addFilesAction = new QAction;
    _addFolderAction = new QAction;
    _saveAction = new QAction;
    _createAction = new QAction;
    _extractAction = new QAction;
    _extractItemsAction = new QAction;
    _dropItemsAction = new QAction;
    _propertiesAction = new QAction;
    _deleteAction = new QAction;
    _moveAction = new QAction;
    _searchAction = new QAction;
    _infoAction = new QAction;
    _infoStowboxAction = new QAction;
    _diagnosticAction = new QAction;
    _rebuildIndexesAction = new QAction;
    _showLogAction = new QAction;
    _supportUsAction = new QAction;
    _settingsAction = new QAction;
    _exitAction = new QAction;

    const QMap<QString, QString> languages = Application::languages();
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        auto* action = new QAction;
        action->setText(it.value());
        action->setData(it.key());
        connect(action, &QAction::triggered, this, [action] {
            if (Application* app = application())
                app->setLanguage(QLocale(action->data().toString()));
        });
        _languageActions.append(action);
    }

    _themeGroup = new QActionGroup(this);
    _themeGroup->setExclusive(true);
    _lightAction = makeThemeAction(1);
    _darkAction = makeThemeAction(2);
    _systemAction = makeThemeAction(0);

    retranslate();

    if (Application* app = application())
        connect(app, &Application::languageChanged, this, &Actions::onLanguageChanged);
    if (stowCore) {
        connect(stowCore, &StowboxCore::stateChange, this, &Actions::onStateChange);
        connect(stowCore, &StowboxCore::searchProcessChanged, this, &Actions::onSearchProcessChanged);
    }
    onStateChange(stowCore ? stowCore->state() : StowboxCore::Initial);
}

Actions::~Actions()
{
    qDeleteAll(_languageActions);
    _languageActions.clear();
    delete _exitAction;
    delete _settingsAction;
    delete _supportUsAction;
    delete _showLogAction;
    delete _rebuildIndexesAction;
    delete _diagnosticAction;
    delete _infoStowboxAction;
    delete _infoAction;
    delete _searchAction;
    delete _moveAction;
    delete _deleteAction;
    delete _propertiesAction;
    delete _dropItemsAction;
    delete _extractItemsAction;
    delete _extractAction;
    delete _createAction;
    delete _saveAction;
    delete _addFolderAction;
    delete _addFilesAction;
    delete _newAction;
    if (appActions == this)
        appActions = nullptr;
}

QAction* Actions::makeThemeAction(int code)
{
    auto* action = new QAction(this);
    action->setCheckable(true);
    action->setData(code);
    _themeGroup->addAction(action);
    connect(action, &QAction::triggered, this, [code] {
        if (Application* app = application())
            app->setColorScheme(Application::ColorScheme(code));
    });
    return action;
}

QList<QAction*> Actions::themeActions() const
{
    return {_lightAction, _darkAction, _systemAction};
}

void Actions::retranslate()
{
    _newAction->setText(tr("New stowbox"));
    _newAction->setIconText(tr("New"));
    _newAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    _addFilesAction->setText(tr("Add files in stowbox"));
    _addFilesAction->setIconText(tr("Add files"));
    _addFilesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    _addFolderAction->setText(tr("Add directories in stowbox"));
    _addFolderAction->setIconText(tr("Add folder"));
    _deleteAction->setText(tr("Remove selected items"));
    _deleteAction->setIconText(tr("Delete"));
    _deleteAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    _moveAction->setText(tr("Move selected items"));
    _moveAction->setIconText(tr("Move"));
    _saveAction->setText(tr("Save stowbox"));
    _saveAction->setIconText(tr("Save"));
    _saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    _createAction->setText(tr("Create stowbox..."));
    _createAction->setIconText(tr("Create"));
    _extractAction->setText(tr("Extract stowbox in..."));
    _extractAction->setIconText(tr("Extract"));
    _extractAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    _extractItemsAction->setText(tr("Extract selected items in..."));
    _extractItemsAction->setIconText(tr("Extract"));
    _searchAction->setText(tr("Search in stowbox"));
    _searchAction->setIconText(tr("Search"));
    _searchAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    _infoAction->setText(tr("About program %1").arg(QStringLiteral("Stowbox")));
    _infoAction->setIconText(tr("Info"));
    _infoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    _infoStowboxAction->setText(tr("Info about stowbox"));
    _infoStowboxAction->setIconText(tr("Info"));
    _infoStowboxAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    _diagnosticAction->setText(tr("Run diagnostics..."));
    _rebuildIndexesAction->setText(tr("Rebuild indexes..."));
    _propertiesAction->setText(tr("Properties"));
    _showLogAction->setText(tr("Show log"));
    _showLogAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    _supportUsAction->setText(tr("Support us"));
    _supportUsAction->setIconText(tr("Support"));
    _settingsAction->setText(tr("Settings..."));
    _settingsAction->setIconText(tr("Settings"));
    _settingsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    _exitAction->setText(tr("Exit"));
    _exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    _lightAction->setText(tr("Light"));
    _darkAction->setText(tr("Dark"));
    _systemAction->setText(tr("System"));

    const int theme = storedThemeCode();
    _lightAction->setChecked(theme == 1);
    _darkAction->setChecked(theme == 2);
    _systemAction->setChecked(theme != 1 && theme != 2);
}

void Actions::onLanguageChanged()
{
    retranslate();
}

void Actions::onStateChange(StowboxCore::State state)
{
    if (state <= StowboxCore::Unchanged) {
        const bool listed = state >= StowboxCore::NewList;
        _newAction->setEnabled(listed);
        _addFilesAction->setEnabled(state >= StowboxCore::Nothing);
        _addFolderAction->setEnabled(state >= StowboxCore::Nothing);
        _deleteAction->setEnabled(listed);
        _moveAction->setEnabled(listed);
        _searchAction->setEnabled(listed);
        _saveAction->setEnabled(state == StowboxCore::Modified);
        _createAction->setEnabled(state == StowboxCore::NewList);
        for (QAction* action : {_extractAction, _extractItemsAction, _dropItemsAction, _diagnosticAction})
            action->setEnabled(state == StowboxCore::Unchanged);
        const bool opened = state == StowboxCore::Modified || state == StowboxCore::Unchanged;
        _infoStowboxAction->setEnabled(opened);
        _rebuildIndexesAction->setEnabled(opened);
    }

    if (stowCore && stowCore->searchStatus() != StowboxCore::SearchStatus::Off) {
        for (QAction* action : {_addFilesAction, _addFolderAction, _saveAction, _createAction, _extractAction,
                                _diagnosticAction, _rebuildIndexesAction})
            action->setEnabled(false);
    }
    if (stowCore && stowCore->isReadOnly()) {
        for (QAction* action : {_addFilesAction, _addFolderAction, _deleteAction, _moveAction, _saveAction,
                                _createAction, _rebuildIndexesAction})
            action->setEnabled(false);
    }
    const bool vault = stowCore && stowCore->isVault();
    const QString vaultTip = vault ? tr("The stowbox is a vault: extracting to disk is forbidden") : QString();
    for (QAction* action : {_extractAction, _extractItemsAction, _dropItemsAction}) {
        if (vault)
            action->setEnabled(false);
        action->setToolTip(vaultTip);
    }

    for (QAction* action : {_showLogAction, _infoAction, _settingsAction, _exitAction, _propertiesAction})
        action->setEnabled(true);
}

void Actions::onSearchProcessChanged()
{
    onStateChange(stowCore ? stowCore->state() : StowboxCore::Initial);
}
