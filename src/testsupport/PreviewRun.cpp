// The run's parts of a preview test. Rule: what is made last is put away first.

#include "testsupport/PreviewRun.h"

#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "preview/PreviewGeneration.h"

void PreviewRun::startRun()
{
    settings = new AppSettings();
    core = new StowboxCore();
    PreviewGeneration::instance();
}

void PreviewRun::endRun()
{
    delete core;
    core = nullptr;
    delete settings;
    settings = nullptr;
}
