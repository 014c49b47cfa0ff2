// inotify reports opens and reads of the watched file, by any process.

#include "testsupport/OpenWatcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

OpenWatcher::OpenWatcher(const QString& path) {
    // Non-blocking, so the read loop in touched() ends when no event is queued instead of waiting
    // for one.
    _fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (_fd >= 0) _watch = inotify_add_watch(_fd, path.toLocal8Bit().constData(), IN_OPEN | IN_ACCESS);
}

OpenWatcher::~OpenWatcher() {
    // Closing the descriptor also drops its watch.
    if (_fd >= 0) close(_fd);
}

// Reading consumes the events, so the result is kept in a member and stays true on later calls.
bool OpenWatcher::touched() {
    if (_fd < 0) return false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = read(_fd, buffer, sizeof buffer);
        if (length <= 0) break;
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            if (event->mask & (IN_OPEN | IN_ACCESS)) _touched = true;
            // Events vary in size: a header, then len bytes of name.
            offset += ssize_t(sizeof(inotify_event)) + event->len;
        }
    }
    return _touched;
}
