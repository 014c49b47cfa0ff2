// Figures of media played from the container: a 200 MB H.264 video and two
// 60-minute MP3s (a sine and pink noise) made with ffmpeg at run time, played in the media window from the
// container, beside the same player on the same files on disk. Per subject, in a
// process of its own: the time to build the player (ours: the media window),
// the time from before that build to the first frame (video) or the first
// position report past the start (audio), 20 seeks to random points (each until playback
// reports a position past its target), the longest GUI-thread block after the
// first frame, the device's largest buffer, and the files that appeared in the
// temporary and working directories while playing. Rule: figures are printed
// beside their goals, never asserted.
#include <QApplication>
#include <QAudioOutput>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "AppBenchCore.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "preview/ContainerMediaDevice.h"
#include "preview/MediaView.h"
#include "preview/PreviewGeneration.h"

namespace {

using appbench::openContainer;
using appbench::pack;
using appbench::print;
using appbench::waitFor;


constexpr int seeks = 20;

double ms(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

bool ffmpeg(const QString& out, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y"} + arguments + QStringList{out});
  return process.waitForFinished(-1) && process.exitCode() == 0;
}

QStringList filesBelow(const QString& dir) {
  QStringList files;
  QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  return files;
}

// Measures one player: the first frame or position, the seeks, the GUI-thread
// gaps and (with a device) the largest buffer.
int measure(QMediaPlayer* player, QVideoSink* sink, const std::function<ContainerMediaDevice*()>& device,
            const QElapsedTimer& started) {
  const bool video = sink != nullptr;
  bool first = false;
  bool frameSinceSeek = false;
  QObject context;
  if (video) {
    QObject::connect(sink, &QVideoSink::videoFrameChanged, &context, [&](const QVideoFrame& frame) {
      if (!frame.isValid()) return;
      first = true;
      frameSinceSeek = true;
    });
  }
  qint64 reported = -1;
  QObject::connect(player, &QMediaPlayer::positionChanged, &context, [&](qint64 position) {
    reported = position;
    if (!video && position > 0) first = true;
  });
  int ends = 0;
  QObject::connect(player, &QMediaPlayer::mediaStatusChanged, &context, [&](QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::EndOfMedia) ++ends;
  });
  if (!waitFor([&] { return first; }, 60000)) return 3;
  print("first", ms(started));
  // Seeks are timed in playback, as a user makes them. This Qt's GStreamer
  // player ends the media on a seek made between the first frame and its
  // first position report, whatever the source (an in-memory device shows it
  // too); the disk player alone would not, so both wait for that report.
  waitFor([&] { return player->playbackState() == QMediaPlayer::PlayingState && reported > 0; }, 10000);

  // GUI-thread blocks: the gaps between ticks of a 5 ms timer, less the interval.
  double longestBlock = 0;
  qint64 largestBuffer = 0, target = 0, longestWait = 0;
  QElapsedTimer tick;
  tick.start();
  QTimer ticker;
  ticker.setInterval(5);
  QObject::connect(&ticker, &QTimer::timeout, &context, [&] {
    longestBlock = std::max(longestBlock, ms(tick) - 5);
    tick.restart();
    if (ContainerMediaDevice* d = device ? device() : nullptr) {
      largestBuffer = std::max(largestBuffer, d->memoryHeld());
      longestWait = std::max(longestWait, d->longestReadWaitMs());
      target = std::max(target, d->bufferTarget());
    }
  });
  ticker.start();
  waitFor([&] { return player->duration() > 0 && player->isSeekable(); }, 30000);
  const qint64 duration = player->duration();
  print("durationMs", double(duration));

  QRandomGenerator random(20261216);
  double sum = 0, worst = 0;
  int done = 0;
  for (int i = 0; i < seeks; ++i) {
    const qint64 to = qint64(random.bounded(double(duration) * 0.9));
    frameSinceSeek = false;
    reported = -1;
    QElapsedTimer timer;
    timer.start();
    player->setPosition(to);
    // Playback runs from the target: a report past it (and a new frame for video).
    if (!waitFor([&] { return reported > to && reported < to + 5000 && (!video || frameSinceSeek); }, 15000)) continue;
    const double one = ms(timer);
    sum += one;
    worst = std::max(worst, one);
    ++done;
    tick.restart();
  }
  ticker.stop();
  print("seeksDone", done);
  print("seekMean", done ? sum / done : 0);
  print("seekMax", worst);
  print("blockMax", longestBlock);
  print("bufferMaxMiB", double(largestBuffer) / 1048576);
  print("targetMiB", double(target) / 1048576);
  // How long one read of the player waited for the container: the source reads
  // on the GUI thread, so this is the device's share of blockMax.
  print("readWaitMax", double(longestWait));
  // An end of the media reported in the middle stops playback: the seeks after
  // it cannot finish.
  print("endsReported", ends);
  return 0;
}

int runSubject(const QString& subject, const QString& work) {
  AppSettings settings;
  StowboxCore core;
  PreviewGeneration::instance();
  const bool video = subject.endsWith(QLatin1String("video"));
  const QString name = video                                    ? QStringLiteral("big.mp4")
                       : subject.endsWith(QLatin1String("noise")) ? QStringLiteral("noise.mp3")
                                                                  : QStringLiteral("long.mp3");
  const QString temporary = QDir::tempPath();
  const QString working = QDir::currentPath();
  QStringList before = filesBelow(temporary) + filesBelow(working);

  int result = 0;
  if (subject.startsWith(QLatin1String("container"))) {
    if (!openContainer(QDir(work).filePath(QStringLiteral("bench.sbx")))) return 2;
    const orvik::Veltra::Node* node = stowCore->findChild(0, name);
    if (!node) return 2;
    before = filesBelow(temporary) + filesBelow(working);
    QElapsedTimer started;
    started.start();
    auto* view = new MediaView(node->id, nullptr);
    print("built", ms(started));
    view->resize(960, 600);
    view->show();
    result = measure(view->player(), video ? view->videoWidget()->videoSink() : nullptr,
                     [view] { return view->device(); }, started);
    view->player()->stop();
    delete view;
  } else {
    // Both clocks start before the player and its widget are built: ours
    // builds them with the window, and the first player of a process pays the
    // media framework's start-up either way.
    QElapsedTimer started;
    started.start();
    QVideoWidget widget;
    widget.resize(960, 540);
    QAudioOutput audio;
    QMediaPlayer player;
    player.setAudioOutput(&audio);
    player.setVideoOutput(&widget);
    print("built", ms(started));
    widget.show();
    player.setSource(QUrl::fromLocalFile(QDir(work).filePath(name)));
    player.play();
    result = measure(&player, video ? widget.videoSink() : nullptr, nullptr, started);
    player.stop();
  }
  int created = 0;
  const QStringList after = filesBelow(temporary) + filesBelow(working);
  const QSet<QString> known(before.cbegin(), before.cend());
  for (const QString& file : after)
    if (!known.contains(file)) {
      ++created;
      std::fprintf(stderr, "created during playback: %s\n", qPrintable(file));
    }
  print("filesCreated", created);
  return result;
}

std::map<QString, double> runChild(const QString& program, const QString& subject, const QString& work) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Runs in a directory of its own, so new files in it are the subject's.
  const QString cwd = work + QStringLiteral("/cwd-") + subject;
  QDir().mkpath(cwd);
  child.setWorkingDirectory(cwd);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString tmp = work + QStringLiteral("/tmp-") + subject;
  QDir().mkpath(tmp);
  environment.insert(QStringLiteral("TMPDIR"), tmp);
  child.setProcessEnvironment(environment);
  child.start(program, {QStringLiteral("--subject"), subject, QStringLiteral("--work"), work});
  child.waitForFinished(-1);
  std::map<QString, double> figures;
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    if (!line.startsWith("RESULT ")) continue;
    const QList<QByteArray> pair = line.mid(7).split('=');
    if (pair.size() == 2) figures[QString::fromLatin1(pair[0])] = pair[1].toDouble();
  }
  if (child.exitCode() != 0) std::printf("subject %s ended with %d\n", qPrintable(subject), child.exitCode());
  return figures;
}

const char* met(bool ok) { return ok ? "met" : "missed"; }

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // This Qt's FFmpeg back end crashes at play without an audio device.
  if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
  QApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  const int subjectAt = int(arguments.indexOf(QStringLiteral("--subject")));
  const int workAt = int(arguments.indexOf(QStringLiteral("--work")));
  if (subjectAt > 0 && workAt > 0) return runSubject(arguments.value(subjectAt + 1), arguments.value(workAt + 1));
  if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) {
    std::printf("ffmpeg is not installed\n");
    return 1;
  }

  // STOWBOX_MEDIA_BENCH_DIR keeps the made files for the next run: encoding
  // the video takes minutes on a busy machine.
  const QString keep = qEnvironmentVariable("STOWBOX_MEDIA_BENCH_DIR");
  QTemporaryDir temporaryWork;
  if (!keep.isEmpty()) QDir().mkpath(keep);
  const QDir work(keep.isEmpty() ? temporaryWork.path() : keep);
  const QString video = work.filePath(QStringLiteral("big.mp4"));
  const QString audio = work.filePath(QStringLiteral("long.mp3"));
  const QString noise = work.filePath(QStringLiteral("noise.mp3"));
  QElapsedTimer timer;
  timer.start();
  // A stream as people keep them: 720p H.264 at 3 Mbit/s with AAC, about nine
  // minutes to reach 200 MB. Light noise keeps the encoder at its rate on a
  // test pattern; "-fs" caps the size.
  if ((keep.isEmpty() || !QFileInfo::exists(video)) &&
      !ffmpeg(video, {"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25", "-f", "lavfi", "-i",
                      "sine=frequency=440:sample_rate=44100", "-t", "540", "-vf", "noise=alls=12:allf=t",
                      "-c:v", "libx264", "-preset", "veryfast", "-b:v", "2900k", "-maxrate", "3000k", "-bufsize",
                      "6000k", "-g", "50", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "96k", "-fs", "200000000",
                      "-movflags", "+faststart"}))
    return 1;
  // Two 60-minute MP3s: a sine, whose frames repeat and compress by a
  // fifth (the store packs it with Brotli, in one frame decoded whole before
  // its first byte), and pink noise, which shrinks by a percent or two like
  // recorded music. Its frames are compressed too, and the player's look at
  // the file's last bytes waits for the whole decode of the last one.
  if ((keep.isEmpty() || !QFileInfo::exists(audio)) &&
      !ffmpeg(audio, {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-t", "3600", "-ac", "1",
                      "-c:a", "libmp3lame", "-b:a", "128k"}))
    return 1;
  if ((keep.isEmpty() || !QFileInfo::exists(noise)) &&
      !ffmpeg(noise, {"-f", "lavfi", "-i", "anoisesrc=color=pink:sample_rate=44100:amplitude=0.25", "-t", "3600",
                      "-ac", "1", "-c:a", "libmp3lame", "-b:a", "128k"}))
    return 1;
  std::printf("the video (%lld bytes), the sine MP3 (%lld bytes) and the noise MP3 (%lld bytes) ready in %.0f ms\n",
              QFileInfo(video).size(), QFileInfo(audio).size(), QFileInfo(noise).size(), ms(timer));
  {
    AppSettings settings;
    StowboxCore core;
    timer.restart();
    QFile::remove(work.filePath(QStringLiteral("bench.sbx")));
    if (!pack({video, audio, noise}, work.path())) return 1;
    std::printf("packed in %.0f ms: %lld bytes\n", ms(timer), QFileInfo(work.filePath(QStringLiteral("bench.sbx"))).size());
  }

  const QString program = QCoreApplication::applicationFilePath();
  std::map<QString, std::map<QString, double>> r;
  const char* subjects[] = {"container-video", "disk-video", "container-audio",
                            "disk-audio",      "container-noise", "disk-noise"};
  for (const char* subject : subjects) r[QString::fromLatin1(subject)] = runChild(program, QString::fromLatin1(subject), work.path());

  std::printf("\n%-14s %16s %16s %16s %16s %16s %16s\n", "figure", "container video", "disk video",
              "container audio", "disk audio", "container noise", "disk noise");
  for (const char* key : {"built", "first", "durationMs", "seeksDone", "seekMean", "seekMax", "blockMax", "bufferMaxMiB",
                          "targetMiB", "readWaitMax", "endsReported", "filesCreated"}) {
    std::printf("%-14s", key);
    for (const char* subject : subjects) std::printf(" %16.1f", r[QString::fromLatin1(subject)][key]);
    std::printf("\n");
  }
  std::printf("\ngoals:\n");
  for (const char* kind : {"video", "audio", "noise"}) {
    auto& c = r[QStringLiteral("container-%1").arg(QLatin1String(kind))];
    auto& d = r[QStringLiteral("disk-%1").arg(QLatin1String(kind))];
    std::printf("  %s first %.0f ms <= 2 x disk %.0f ms and < 500 ms: %s\n", kind, c["first"], d["first"],
                met(c["first"] <= 2 * d["first"] && c["first"] < 500));
    std::printf("  %s seeks mean %.0f / max %.0f ms <= 2 x disk %.0f / %.0f ms and < 500 ms each: %s\n", kind,
                c["seekMean"], c["seekMax"], d["seekMean"], d["seekMax"],
                met(c["seeksDone"] == seeks && c["seekMean"] <= 2 * d["seekMean"] && c["seekMax"] < 500));
    std::printf("  %s longest GUI-thread block %.0f ms <= 150 ms: %s\n", kind, c["blockMax"], met(c["blockMax"] <= 150));
    std::printf("  %s device buffer %.1f MiB <= target %.1f + 8 + 32 MiB: %s\n", kind, c["bufferMaxMiB"],
                c["targetMiB"], met(c["bufferMaxMiB"] <= c["targetMiB"] + 40));
    std::printf("  %s files created while playing: %.0f: %s\n", kind, c["filesCreated"], met(c["filesCreated"] == 0));
  }
  return 0;
}
