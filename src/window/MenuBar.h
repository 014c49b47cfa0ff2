// The menu bar of the main window: File, Commands, Parameters (with the Language and
// Theme submenus) and Reference, filled with the action set's actions.
// Rule: entries are the shared actions themselves, so their enabled state is never set here.
#pragma once

#include <QMenuBar>

class QMenu;

class MenuBar : public QMenuBar
{
    Q_OBJECT
public:
    MenuBar();

    void retranslate();

    QMenu* fileMenu() const { return _fileMenu; }
    QMenu* commandsMenu() const { return _commandsMenu; }
    QMenu* parametersMenu() const { return _parametersMenu; }
    QMenu* referenceMenu() const { return _referenceMenu; }
    QMenu* languageMenu() const { return _languageMenu; }
    QMenu* themeMenu() const { return _themeMenu; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QMenu* _fileMenu = nullptr;
    QMenu* _commandsMenu = nullptr;
    QMenu* _parametersMenu = nullptr;
    QMenu* _referenceMenu = nullptr;
    QMenu* _languageMenu = nullptr;
    QMenu* _themeMenu = nullptr;
};
