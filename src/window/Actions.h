// The action set of the main window, reached through the global appActions.
// It alone decides which commands are enabled, from the core's state, the search
// status and the container's read-only and vault flags.
#pragma once

#include "core/StowboxCore.h"

// Users call the actions' members directly (trigger, setEnabled).
#include <QAction>
#include <QCoreApplication>
#include <QObject>

class Actions : public QObject
{
    Q_OBJECT
public:
    Actions();
    ~Actions() override;

    QAction* addFilesAction() const { return _addFiles; }
    QAction* addFolderAction() const { return _addFolder; }
    QAction* extractItemsAction() const { return _extractItems; }
    QAction* dropItemsAction() const { return _dropItems; }
    QAction* propertiesAction() const { return _properties; }
    QAction* deleteAction() const { return _delete; }
    QAction* moveAction() const { return _move; }
    QAction* showLogAction() const { return _showLog; }
    QAction* exitAction() const { return _exit; }

    void retranslate();

private slots:
    void onLanguageChanged();
    void onStateChange(StowboxCore::State state);
    void onSearchProcessChanged();

private:
    QAction* _addFiles = nullptr;
    QAction* _addFolder = nullptr;
    QAction* _extractItems = nullptr;
    QAction* _dropItems = nullptr;
    QAction* _properties = nullptr;
    QAction* _delete = nullptr;
    QAction* _move = nullptr;
    QAction* _showLog = nullptr;
    QAction* _exit = nullptr;
};

// Set by the constructor, cleared by the destructor.
extern Actions* appActions;
