#pragma once

// Tells whether anything opened or read a file while the watcher lived (Linux
// inotify): a label that loads what markup names would open it.
// Rule: ask after the work is done; events are read without waiting.

#include <QString>

class OpenWatcher {
public:
    explicit OpenWatcher(const QString& path);
    ~OpenWatcher();
    OpenWatcher(const OpenWatcher&) = delete;
    OpenWatcher& operator=(const OpenWatcher&) = delete;

    bool valid() const { return _fd >= 0 && _watch >= 0; }
    // True when the file was opened or read since the watcher began.
    bool touched();

private:
    int _fd = -1;
    int _watch = -1;
    bool _touched = false;
};
