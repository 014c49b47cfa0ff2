#pragma once

// What a preview test stands on for its whole run: a temporary folder, the settings,
// one core, and the preview generation made before any view connects to it. Rule: the
// core is put away before the settings and after everything that talks to it.

#include <QTemporaryDir>

class AppSettings;
class StowboxCore;

// A test class takes it as a second base beside QObject: startRun from
// initTestCase, endRun last in cleanupTestCase.
class PreviewRun {
protected:
    void startRun();
    void endRun();

    QTemporaryDir dir;
    AppSettings* settings = nullptr;
    StowboxCore* core = nullptr;
};
