// The action set: every command of the application as a QAction, one action per
// interface language and the three theme choices, reached through the global appActions.
// Rule: onStateChange alone enables or disables commands; the restrictions after its
// table only ever disable, so a read-only, vault or search flag can never turn one on.
#pragma once

#include "core/StowboxCore.h"

// Users call the actions' members directly (trigger, setEnabled).
#include <QAction>
#include <QCoreApplication>
#include <QList>
#include <QObject>

class QActionGroup;

class Actions : public QObject
{
    Q_OBJECT
public:
    Actions();
    ~Actions() override;

    QAction* newAction() const { return _newAction; }
    QAction* addFilesAction() const { return _addFilesAction; }
    QAction* addFolderAction() const { return _addFolderAction; }
    QAction* saveAction() const { return _saveAction; }
    QAction* createAction() const { return _createAction; }
    QAction* extractAction() const { return _extractAction; }
    QAction* extractItemsAction() const { return _extractItemsAction; }
    QAction* dropItemsAction() const { return _dropItemsAction; }
    QAction* propertiesAction() const { return _propertiesAction; }
    QAction* deleteAction() const { return _deleteAction; }
    QAction* moveAction() const { return _moveAction; }
    QAction* searchAction() const { return _searchAction; }
    QAction* infoAction() const { return _infoAction; }
    QAction* infoStowboxAction() const { return _infoStowboxAction; }
    QAction* diagnosticAction() const { return _diagnosticAction; }
    QAction* rebuildIndexesAction() const { return _rebuildIndexesAction; }
    QAction* showLogAction() const { return _showLogAction; }
    QAction* supportUsAction() const { return _supportUsAction; }
    QAction* settingsAction() const { return _settingsAction; }
    QAction* exitAction() const { return _exitAction; }

    QList<QAction*> languageActions() const { return _languageActions; }
    // Light, Dark, System.
    QList<QAction*> themeActions() const;

    void retranslate();

private slots:
    void onLanguageChanged();
    void onStateChange(StowboxCore::State state);
    void onSearchProcessChanged();

private:
    QAction* makeThemeAction(int code);

    QAction* _newAction = nullptr;
    QAction* _addFilesAction = nullptr;
    QAction* _addFolderAction = nullptr;
    QAction* _saveAction = nullptr;
    QAction* _createAction = nullptr;
    QAction* _extractAction = nullptr;
    QAction* _extractItemsAction = nullptr;
    QAction* _dropItemsAction = nullptr;
    QAction* _propertiesAction = nullptr;
    QAction* _deleteAction = nullptr;
    QAction* _moveAction = nullptr;
    QAction* _searchAction = nullptr;
    QAction* _infoAction = nullptr;
    QAction* _infoStowboxAction = nullptr;
    QAction* _diagnosticAction = nullptr;
    QAction* _rebuildIndexesAction = nullptr;
    QAction* _showLogAction = nullptr;
    QAction* _supportUsAction = nullptr;
    QList<QAction*> _languageActions;
    QActionGroup* _themeGroup = nullptr;  // child of this
    QAction* _lightAction = nullptr;      // child of this
    QAction* _darkAction = nullptr;       // child of this
    QAction* _systemAction = nullptr;     // child of this
    QAction* _settingsAction = nullptr;
    QAction* _exitAction = nullptr;
};

// Set by the constructor, cleared by the destructor.
extern Actions* appActions;
