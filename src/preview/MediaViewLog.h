// The media preview's diagnostic log: one file in the user's cache directory,
// written by the media device (tagged "[dev]") and by the media window.
// Rule: format a line wherever it suits (under a lock is fine), but write it
// only after releasing every lock of the caller; the file is never followed
// through a link and keeps at most mediaLogLimit bytes plus one older file.
#pragma once

#include <QString>
#include <QStringList>

constexpr qint64 mediaLogLimit = 1024 * 1024;

// "stowbox-media.log" in the user's cache directory (made when missing).
QString mediaLogPath();
// The time stamp, two blanks, the tag and a blank when a tag is given, the message.
QString mediaLogLine(const QString& tag, const QString& message);
// Appends whole lines; errors of the file are ignored.
void writeMediaLog(const QStringList& lines);
inline void writeMediaLog(const QString& line) { writeMediaLog(QStringList{line}); }

// Lines gathered while a lock is held and written when the batch goes out of
// scope: declare it before the lock's guard, so the guard is released first.
class MediaLogBatch {
public:
  MediaLogBatch() = default;
  MediaLogBatch(const MediaLogBatch&) = delete;
  MediaLogBatch& operator=(const MediaLogBatch&) = delete;
  ~MediaLogBatch() { flush(); }
  void add(const QString& tag, const QString& message) { _lines << mediaLogLine(tag, message); }
  bool isEmpty() const { return _lines.isEmpty(); }
  void flush() {
    if (_lines.isEmpty()) return;
    writeMediaLog(_lines);
    _lines.clear();
  }

private:
  QStringList _lines;
};
