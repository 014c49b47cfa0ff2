// The media window's rules as plain functions.
#include "preview/MediaViewRules.h"

#include <QtGlobal>

QString mediaTimeText(qint64 ms) {
  const qint64 seconds = qMax<qint64>(0, ms) / 1000;
  // The units come from whole seconds, so fractions are dropped: 3725000 ms is 3725 s, giving 1
  // hour, 62 % 60 = 2 minutes and 5 seconds, shown as 1:02:05.
  const qint64 hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
  if (hours > 0)
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
}

qint64 mediaReadAheadTarget(qint64 sizeBytes, qint64 durationMs) {
  if (sizeBytes <= 0 || durationMs <= 0) return 0;
  // Quotient and remainder are scaled apart, so the whole size is never multiplied by 60000 and
  // the part below one byte per millisecond still counts: 3000000 bytes over 180000 ms give 16 *
  // 60000 + 120000 * 60000 / 180000 = 1000000.
  const qint64 target = sizeBytes / durationMs * 60000 + sizeBytes % durationMs * 60000 / durationMs;
  return qBound(qint64(0x800000), target, qint64(0x8000000));
}

qint64 mediaSeekStepMs(bool hasVideo, qint64 durationMs) {
  return hasVideo && durationMs > 300000 ? 30000 : 10000;
}

int mediaWheelSteps(int angleDeltaY) { return angleDeltaY / 120; }

bool mediaFalseEnd(qint64 positionMs, qint64 durationMs, qint64 readPos, qint64 fileSize, qint64 lastFalseEndMs) {
  if (durationMs <= 0 || positionMs < 0 || positionMs >= durationMs - 1000) return false;
  if (fileSize <= 0 || readPos >= fileSize) return false;
  return lastFalseEndMs < 0 || qAbs(positionMs - lastFalseEndMs) > 1000;
}

bool mediaPlayedOn(qint64 previousMs, qint64 positionMs) {
  return previousMs >= 0 && positionMs > previousMs && positionMs - previousMs <= 1000;
}

bool mediaEndedEarly(qint64 positionMs, qint64 durationMs) {
  if (durationMs <= 0 || positionMs < 0) return false;
  // The second rules up to 50 s, the 2 % above it: a 10 s file ends early below 9000 ms, a 60 s
  // file below 58800 ms.
  return positionMs < durationMs - qMax<qint64>(1000, durationMs / 50);
}

MediaEnd mediaEndVerdict(qint64 durationMs, qint64 stretchStartMs, qint64 stretchDecodedMs, bool readToEnd,
                         qint64 knownDataEndMs, bool canPlayOnFromBefore) {
  if (durationMs <= 0) return MediaEnd::Intact;
  // What this stretch decoded outranks an end found before; the known end is asked only when
  // nothing was decoded.
  if (stretchDecodedMs >= 0) {
    if (!mediaEndedEarly(stretchDecodedMs, durationMs)) return MediaEnd::Intact;
    // Bytes left unread: the player stopped on its own, the data did not end.
    return readToEnd ? MediaEnd::EndsAt : MediaEnd::Intact;
  }
  if (knownDataEndMs >= 0 && mediaEndedEarly(knownDataEndMs, durationMs)) return MediaEnd::EndsAt;
  // A jump into the last stretch of a file leaves too little to decode to tell.
  if (!mediaEndedEarly(stretchStartMs, durationMs)) return MediaEnd::Intact;
  return canPlayOnFromBefore ? MediaEnd::PlayOnFromBefore : MediaEnd::EndsEarly;
}

bool mediaErrorIsTheEnd(qint64 durationMs, qint64 stretchStartMs, qint64 stretchDecodedMs) {
  if (durationMs <= 0) return false;
  // With nothing decoded the stretch's start stands in for the time reached: 9300 of 10000 ms is
  // the end, 5000 is not.
  return !mediaEndedEarly(stretchDecodedMs >= 0 ? stretchDecodedMs : stretchStartMs, durationMs);
}
