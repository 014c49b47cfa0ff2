// Hands a ContainerMediaDevice to the media player's GStreamer pipeline as a
// source element of our own, reached by a "stowbox-media:" URL: every request
// of the pipeline is answered with the bytes at the offset it asked for, on
// the streaming thread that asked. Rule: a device withdraws itself when it
// closes, before its readers stop; withdraw waits for a read in progress.
#pragma once

#include <QUrl>

#include <functional>

class ContainerMediaDevice;
class QObject;

namespace ContainerMediaSource {

// The URL the player opens to read `device` (open), or an empty URL when the
// source element cannot be registered with GStreamer; the caller then hands
// the device to the player as it is.
QUrl publish(ContainerMediaDevice* device);
// Seeks the pipeline that reads `device` to the place, with a flush that ends
// its running reads at once, on a thread of its own: the call returns at once
// and a later seek replaces one not yet begun; false when no pipeline reads it.
bool seek(ContainerMediaDevice* device, qint64 positionMs);
// Pauses the pipeline that reads `device` on that thread, after the seeks
// asked before, and once it has paused (or a second has passed) runs `then` on
// the GUI thread, unless `context` is gone by then; false, with nothing asked,
// when no pipeline reads it.
bool pause(ContainerMediaDevice* device, QObject* context, std::function<void()> then);
// From now on the URL of `device` reads nothing; returns once no read of it runs.
void withdraw(ContainerMediaDevice* device);

}  // namespace ContainerMediaSource
