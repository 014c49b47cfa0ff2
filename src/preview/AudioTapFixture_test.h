// Test support of the audio tests: tones made by ffmpeg at test time (a sine
// of the lavfi source, encoded to MP3), read back as bytes for a container.
// Rule: tests only; a missing ffmpeg fails the fixture, never the code under test.
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace audiotest {

// Extra arguments go before the output file ("-ac 2", "-b:a 24k", a video input...).
inline QByteArray ffmpegFile(const QString& path, const QStringList& input, const QStringList& output) {
    QProcess ffmpeg;
    QStringList arguments{"-v", "error", "-y"};
    arguments << input << output << path;
    ffmpeg.start("ffmpeg", arguments);
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0) return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A sine of `hz` for `seconds` at `rate`, mono MP3 of `bitrate`.
inline QByteArray sineMp3(const QString& path, int hz, int seconds, int rate = 44100, const QString& bitrate = "64k") {
    return ffmpegFile(path, {"-f", "lavfi", "-i", QString("sine=frequency=%1:sample_rate=%2:duration=%3").arg(hz).arg(rate).arg(seconds)},
                      {"-ac", "1", "-b:a", bitrate});
}

// A logarithmic sweep 60 Hz to 8 kHz and back, the visual fixture for screenshots.
inline QByteArray sweepMp3(const QString& path, int seconds) {
    return ffmpegFile(path,
                      {"-f", "lavfi", "-i",
                       QString("aevalsrc='0.8*sin(2*PI*60*(pow(133.3,(1-abs(1-2*mod(t,%1)/%1)))-1)/ln(133.3)*%1/2)':s=44100:d=%2")
                           .arg(seconds / 2.0).arg(seconds)},
                      {"-ac", "1", "-b:a", "96k"});
}

// A short video with a tone, for the page that must not tap.
inline QByteArray toneVideo(const QString& path, int seconds) {
    return ffmpegFile(path,
                      {"-f", "lavfi", "-i", QString("testsrc=size=160x120:rate=10:duration=%1").arg(seconds), "-f", "lavfi",
                       "-i", QString("sine=frequency=440:duration=%1").arg(seconds)},
                      {"-c:v", "mpeg4", "-c:a", "mp2", "-shortest"});
}

}  // namespace audiotest
