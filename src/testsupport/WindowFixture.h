#pragma once

// What a test of the whole window stands on: a temporary folder, the settings, the
// icon provider's work folder, one core and the actions for the whole run, and a new
// shown window for each case. Rule: the parts are put away in the reverse order of
// their making, the window first, so none outlives what it talks to.

#include <QObject>
#include <QTemporaryDir>

class Actions;
class AppSettings;
class MainWindow;
class StowboxCore;

// A test class derives from it and gets the four slots: initTestCase starts the run,
// cleanupTestCase ends it, init opens a window and cleanup closes it. A class that
// needs more declares its own slot of the same name (Qt Test calls the most derived
// one) and calls the parts below from it.
class WindowFixture : public QObject {
    Q_OBJECT
protected slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

protected:
    // False when the temporary folder could not be made.
    bool startRun();
    void endRun();
    // Empties the core (its search too) and shows a new window; false when the
    // window was never exposed.
    bool openWindow();
    void closeWindow();

    QTemporaryDir _dir;
    AppSettings* _settings = nullptr;
    StowboxCore* _core = nullptr;
    Actions* _actions = nullptr;
    MainWindow* _window = nullptr;
};
