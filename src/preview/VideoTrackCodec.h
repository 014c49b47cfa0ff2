#pragma once

// The codec a media file names for its video track, read from the file's own
// header: the sample entry of an MP4 or QuickTime track whose handler is video,
// the codec id of a Matroska or WebM video track. It tells the user which
// pictures this computer has no decoder for. Rule: it reads a bounded stretch
// of the file where its header points, and never decodes anything.

#include <QString>

class QIODevice;

// "AV1", "H.264", ... (the file's own code, made visible, for one we do not
// know); empty when the file names no video track, or is of another kind.
QString videoTrackCodec(QIODevice* file);
