// The media window's small rules, kept apart so they are stated once: the time
// text, the read-ahead target from the bit rate, the key seek step, the
// wheel's volume steps and what an end of the media says of the file's data.
// Rule: pure functions, no state.
#pragma once

#include <QString>

// "mm:ss" below an hour, "h:mm:ss" from one; a negative time counts as 0.
QString mediaTimeText(qint64 ms);
// About 60 seconds of the file at its average bit rate, within 8 MiB..128 MiB;
// 0 when there is nothing to go by.
qint64 mediaReadAheadTarget(qint64 sizeBytes, qint64 durationMs);
// Left and Right: 30 s on a video longer than 5 minutes, else 10 s.
qint64 mediaSeekStepMs(bool hasVideo, qint64 durationMs);
// Whole notches of a wheel turn, rounded toward zero.
int mediaWheelSteps(int angleDeltaY);
// An end of the media that this Qt's GStreamer player reports after a seek
// on a device source (an in-memory buffer shows it too): playback stands
// more than a second before the end and the player has not read the file to
// its last byte. A cut file read to its end, or a false end again at the
// place of the last one (`lastFalseEndMs`, -1 for none), is a true end.
bool mediaFalseEnd(qint64 positionMs, qint64 durationMs, qint64 readPos, qint64 fileSize, qint64 lastFalseEndMs);
// A true end (not a false one) that comes before the duration the file states,
// by more than a second and more than 2 % of it (a duration estimated from
// the bit rate may be that far off): the file's data ends early.
bool mediaEndedEarly(qint64 positionMs, qint64 durationMs);
// Audio played on from the position reported before (`previousMs`, -1 for
// none) to this one: forward, by a second at most. A larger step is a seek.
bool mediaPlayedOn(qint64 previousMs, qint64 positionMs);
// What an end of the media (or the demuxer's error after the one opening
// again) says of a file, decided from what was played since playback last
// started or jumped (the stretch): its start, the furthest time decoded in it
// (-1 for none), whether the player read the file to its last byte, and the
// time where the data was found to end earlier in this file's life (-1 for
// none). A stretch that ends by running out of data before the stated
// duration names where; one that decoded nothing says the data ends early, but
// first plays on once from where playback last decoded before the jump
// (`canPlayOnFromBefore`), since this Qt's player now and then ends or fails
// right after a seek in a file that is whole.
enum class MediaEnd {
  Intact,           // an intact file: on to the next one
  EndsAt,           // the data ends at `knownDataEndMs` or the stretch's decoded end
  EndsEarly,        // the data ends before the stretch's start; where is not known
  PlayOnFromBefore  // nothing decoded after a jump: play on from before it, once
};
MediaEnd mediaEndVerdict(qint64 durationMs, qint64 stretchStartMs, qint64 stretchDecodedMs, bool readToEnd,
                         qint64 knownDataEndMs, bool canPlayOnFromBefore);
// The demuxer's second error, in a file judged whole, came where its time runs
// out: the stretch decoded to the end, or began in its last stretch with
// nothing decoded (a jump into the last second leaves no frame to decode, and
// this Qt's demuxer says so as an error). That is the end of the media, not a
// file that cannot be played. Without a duration nothing is known of the end.
bool mediaErrorIsTheEnd(qint64 durationMs, qint64 stretchStartMs, qint64 stretchDecodedMs);
