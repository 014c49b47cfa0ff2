// Hands a ContainerMediaDevice to the media player's GStreamer pipeline as a
// source element of our own, reached by a "stowbox-media:" URL: every request
// of the pipeline is answered with the bytes at the offset it asked for, on
// the streaming thread that asked. Rule: a device withdraws itself when it
// closes, before its readers stop; withdraw waits for a read in progress.
#pragma once

#include <QUrl>

class ContainerMediaDevice;

namespace ContainerMediaSource {

// The URL the player opens to read `device` (open), or an empty URL when the
// source element cannot be registered with GStreamer; the caller then hands
// the device to the player as it is.
QUrl publish(ContainerMediaDevice* device);
// Seeks the pipeline that reads `device` to the place, with a flush that ends
// its running reads at once, and without waiting for the pipeline to settle;
// false when no pipeline reads it.
bool seek(ContainerMediaDevice* device, qint64 positionMs);
// From now on the URL of `device` reads nothing; returns once no read of it runs.
void withdraw(ContainerMediaDevice* device);

}  // namespace ContainerMediaSource
