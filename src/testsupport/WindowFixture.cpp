// The run's and each case's parts of a whole-window test. Rule: what is made last is
// put away first, so no window or action is left over a deleted core.

#include "testsupport/WindowFixture.h"

#include "browser/FileIconProvider.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "window/Actions.h"
#include "window/MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>

void WindowFixture::initTestCase()
{
    QVERIFY(startRun());
}

void WindowFixture::cleanupTestCase()
{
    endRun();
}

void WindowFixture::init()
{
    QVERIFY(openWindow());
}

void WindowFixture::cleanup()
{
    closeWindow();
}

bool WindowFixture::startRun()
{
    if (!_dir.isValid())
        return false;
    _settings = new AppSettings;
    FileIconProvider::setWorkDir(QDir(_dir.path()));
    _core = new StowboxCore;
    _actions = new Actions;
    return true;
}

void WindowFixture::endRun()
{
    delete _actions;
    delete _core;
    delete _settings;
}

bool WindowFixture::openWindow()
{
    _core->clearSearch();
    _core->reset();
    _window = new MainWindow;
    _window->show();
    return QTest::qWaitForWindowExposed(_window);
}

void WindowFixture::closeWindow()
{
    delete _window;
    _window = nullptr;
    QCoreApplication::processEvents();
}
