// The commands that the browser and the start-up use. Enabling follows one rule
// set: the state table first, then restrictions that only disable, then the
// actions that are always on.
#include "window/Actions.h"

#include "core/Application.h"

#include <QAction>
#include <QKeySequence>

Actions* appActions = nullptr;

Actions::Actions()
{
    appActions = this;
    _addFiles = new QAction;
    _addFolder = new QAction;
    _extractItems = new QAction;
    _dropItems = new QAction;
    _properties = new QAction;
    _delete = new QAction;
    _move = new QAction;
    _showLog = new QAction;
    _exit = new QAction;
    retranslate();

    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance()))
        connect(app, &Application::languageChanged, this, &Actions::onLanguageChanged);
    // The core has to exist before this object is made: without it nothing is connected, and the
    // actions keep what the Initial state gives them.
    if (stowCore) {
        connect(stowCore, &StowboxCore::stateChange, this, &Actions::onStateChange);
        connect(stowCore, &StowboxCore::searchProcessChanged, this, &Actions::onSearchProcessChanged);
        // The signals report only later changes, so the present state is applied once by hand.
        onStateChange(stowCore->state());
    } else {
        onStateChange(StowboxCore::Initial);
    }
}

Actions::~Actions()
{
    delete _exit;
    delete _showLog;
    delete _move;
    delete _delete;
    delete _properties;
    delete _dropItems;
    delete _extractItems;
    delete _addFolder;
    delete _addFiles;
    // A newer set may have taken the global over; only its current owner clears it.
    if (appActions == this)
        appActions = nullptr;
}

// Safe to repeat: it rewrites the texts and shortcuts of the existing actions, so pointers held by
// menus or buttons stay valid.
void Actions::retranslate()
{
    _addFiles->setText(tr("Add files in stowbox"));
    _addFiles->setIconText(tr("Add files"));
    _addFiles->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    _addFolder->setText(tr("Add directories in stowbox"));
    _addFolder->setIconText(tr("Add folder"));
    _delete->setText(tr("Remove selected items"));
    _delete->setIconText(tr("Delete"));
    _delete->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    _move->setText(tr("Move selected items"));
    _move->setIconText(tr("Move"));
    _extractItems->setText(tr("Extract selected items in..."));
    _extractItems->setIconText(tr("Extract"));
    _properties->setText(tr("Properties"));
    _showLog->setText(tr("Show log"));
    _showLog->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    _exit->setText(tr("Exit"));
    _exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void Actions::onLanguageChanged()
{
    retranslate();
}

// Each call works out the flags afresh. In state Unchanged with a read-only core, the table
// enables everything, then adding, deleting and moving are switched off while extracting stays on.
void Actions::onStateChange(StowboxCore::State state)
{
    // The comparisons rely on the order of the State values. A state above Unchanged skips the
    // table, so these actions keep their earlier setting, though the restrictions below still
    // apply.
    if (state <= StowboxCore::Unchanged) {
        const bool loaded = state >= StowboxCore::NewList;
        _addFiles->setEnabled(state >= StowboxCore::Nothing);
        _addFolder->setEnabled(state >= StowboxCore::Nothing);
        _delete->setEnabled(loaded);
        _move->setEnabled(loaded);
        _extractItems->setEnabled(state == StowboxCore::Unchanged);
        _dropItems->setEnabled(state == StowboxCore::Unchanged);
    }
    // Adding is blocked for as long as the search status is anything but Off.
    if (stowCore && stowCore->searchStatus() != StowboxCore::SearchStatus::Off) {
        _addFiles->setEnabled(false);
        _addFolder->setEnabled(false);
    }
    if (stowCore && stowCore->isReadOnly()) {
        _addFiles->setEnabled(false);
        _addFolder->setEnabled(false);
        _delete->setEnabled(false);
        _move->setEnabled(false);
    }
    const bool vault = stowCore && stowCore->isVault();
    // The empty text takes the vault explanation away again once the core no longer holds a vault.
    const QString vaultTip = vault ? tr("The stowbox is a vault: extracting to disk is forbidden") : QString();
    for (QAction* action : {_extractItems, _dropItems}) {
        if (vault)
            action->setEnabled(false);
        action->setToolTip(vaultTip);
    }
    _showLog->setEnabled(true);
    _exit->setEnabled(true);
    _properties->setEnabled(true);
}

// Runs the whole rule set again, since only the state table can re-enable what a search had
// disabled; a search that ends during a state above Unchanged leaves adding disabled until a state
// the table covers arrives.
void Actions::onSearchProcessChanged()
{
    onStateChange(stowCore ? stowCore->state() : StowboxCore::Initial);
}
