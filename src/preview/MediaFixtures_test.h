// Media files for the media tests, made at test time with ffmpeg's lavfi test
// sources (a picture pattern and a sine tone), and the GStreamer registry they
// share. Rule: tests only; an absent ffmpeg makes the caller skip, it never
// fails a test.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace mediatest {

// Every test home is new: GStreamer's plugin registry is kept beside the test
// executable (unless the caller names one), or each run scans every plugin again.
inline void keepPluginRegistry() {
  if (!qEnvironmentVariableIsSet("GST_REGISTRY"))
    qputenv("GST_REGISTRY", QFile::encodeName(QCoreApplication::applicationDirPath() + "/gst-registry.bin"));
}

inline bool haveFfmpeg() { return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(); }

// Runs ffmpeg with the arguments and returns the output file's bytes (empty
// on failure).
inline QByteArray ffmpeg(const QString& dir, const QString& name, const QStringList& arguments) {
  const QString out = dir + "/" + name;
  QProcess process;
  process.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y"} + arguments + QStringList{out});
  if (!process.waitForFinished(120000) || process.exitCode() != 0) return {};
  QFile file(out);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QStringList videoArguments(int seconds, bool withSound, int rate = 25) {
  QStringList arguments{"-f", "lavfi", "-i", QStringLiteral("testsrc2=size=160x120:rate=%1").arg(rate)};
  if (withSound) arguments << QStringList{"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100"};
  arguments << QStringList{"-t", QString::number(seconds), "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};
  if (withSound) arguments << QStringList{"-c:a", "aac", "-b:a", "48k"};
  arguments << QStringList{"-movflags", "+faststart"};
  return arguments;
}

// A picture of `pictureSeconds` over a tone of `soundSeconds`: the tracks end apart.
inline QStringList shortPictureArguments(int pictureSeconds, int soundSeconds) {
  return {"-f", "lavfi", "-i", QStringLiteral("testsrc2=size=160x120:rate=25:duration=%1").arg(pictureSeconds),
          "-f", "lavfi", "-i", QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(soundSeconds),
          "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "48k",
          "-movflags", "+faststart"};
}

// Picture and sound stored a second of each in turn (sound first), the index
// first, most of the bytes sound. Cut inside a second of sound, the pictures of
// that second lie past the cut: the demuxer, which reads in time order, finds
// them missing before it asks for the sample the cut runs through, so the file
// ends with its last bytes never read.
inline QStringList secondRunsArguments(int seconds) {
  return {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100", "-t", QString::number(seconds), "-c:v", "libx264", "-preset",
          "ultrafast", "-crf", "51", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k", "-chunk_duration",
          "1000000", "-movflags", "+faststart"};
}

inline QStringList toneArguments(int seconds) {
  return {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-t", QString::number(seconds)};
}

}  // namespace mediatest
