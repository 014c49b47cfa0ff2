#pragma once

// Records the core's finished signals on the GUI thread (queued, as a window
// gets them), so a test can wait for one and check that it came exactly once
// (openContainer waits so for a load).
// Rule: the recorder lives on the GUI thread; nothing is appended elsewhere.

#include <QList>
#include <QObject>
#include <QString>

#include "core/StowboxCore.h"

struct Finished {
    QString signal;  // "load", "save", "create", "extract", "extractFiles", "add", "append",
                     // "remove", "diagnostic", "rebuild"
    bool result = false;
    QString path;
};

class CoreSignals : public QObject {
    Q_OBJECT

public:
    explicit CoreSignals(StowboxCore* core);

    QList<Finished> finished;
    QList<StowboxCore::State> states;
    QList<StowboxCore::SearchStatus> searches;
    int progress = 0;
    int buffers = 0;
    int stats = 0;

    // Processes events until `count` finished signals arrived or `ms` passed.
    bool waitFinished(int count = 1, int ms = 60000);
    int count(const QString& signal) const;
    void clear();
};

// Loads the container at `path` into the core and waits for the load; true
// when it finished and succeeded.
bool openContainer(StowboxCore& core, const QString& path);
