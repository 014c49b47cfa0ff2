// The button row above the browser: a large button for each common command, each
// visible exactly while its action is enabled, and the search line that takes the
// Search button's place (and the spacer's room) while a search is open.
// Rule: the spacer is in the layout exactly while the search line is hidden.
#pragma once

#include "core/StowboxCore.h"

#include <QHBoxLayout>
#include <QIcon>

class MainButton;
class QAction;
class QSpacerItem;
class SearchLine;

class MainButtonsLayout : public QHBoxLayout
{
    Q_OBJECT
public:
    explicit MainButtonsLayout(QWidget* parent = nullptr);
    ~MainButtonsLayout() override;

    MainButton* newButton() const { return _newButton; }
    MainButton* addFilesButton() const { return _addFilesButton; }
    MainButton* addFolderButton() const { return _addFolderButton; }
    MainButton* saveButton() const { return _saveButton; }
    MainButton* createButtonOf() const { return _createButton; }
    MainButton* extractButton() const { return _extractButton; }
    MainButton* deleteButton() const { return _deleteButton; }
    MainButton* searchButton() const { return _searchButton; }
    MainButton* infoButton() const { return _infoButton; }
    MainButton* supportUsButton() const { return _supportUsButton; }
    SearchLine* searchLine() const { return _searchLine; }
    QSpacerItem* spacer() const { return _spacer; }

    MainButton* createButton(const QIcon& hover, const QIcon& normal, QAction* action);

private slots:
    void onSearchProcessChanged(StowboxCore::SearchStatus status, QString string);
    void onSearchActionTriggered();

private:
    MainButton* _newButton = nullptr;
    MainButton* _addFilesButton = nullptr;
    MainButton* _addFolderButton = nullptr;
    MainButton* _saveButton = nullptr;
    MainButton* _createButton = nullptr;
    MainButton* _extractButton = nullptr;
    MainButton* _deleteButton = nullptr;
    MainButton* _searchButton = nullptr;
    MainButton* _infoButton = nullptr;
    MainButton* _supportUsButton = nullptr;
    SearchLine* _searchLine = nullptr;
    QSpacerItem* _spacer = nullptr;  // owned by the layout while in it, by this otherwise
    QWidget* _parent = nullptr;
    bool _focusWhenShown = false;  // the line was given the focus while hidden
};
