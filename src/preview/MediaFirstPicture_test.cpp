// The first picture of an intact video, opened again and again from a
// container while the machine is busy: every open shows the file's first frame
// whole (against ffmpeg's decode of it) and none calls the file damaged; quick
// clicks along the seek bar land on the last one, on a whole picture; a video
// cut short says how far it played. Rule: the busy loops run beside the
// player, never in it, and a frame is kept as it comes and looked at later;
// STOWBOX_MEDIA_OPENS sets how many opens each file gets (a few in CI, more by
// hand).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMediaPlayer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QEventLoop>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <atomic>
#include <thread>
#include <vector>

#include "preview/ClickSlider.h"
#include "preview/ContainerMediaDevice.h"
#include "preview/MediaFixtures_test.h"
#include "preview/MediaView.h"
#include "preview/PreviewFixture_test.h"
#include "testsupport/PreviewRun.h"

namespace {

// Before the application object: the FFmpeg back end of this Qt crashes
// without an audio device.
const bool backendChosen = (qputenv("QT_MEDIA_BACKEND", "gstreamer"), true);

constexpr int width = 1280, height = 720;
constexpr int loadTimeout = 30000;
// The mean difference of a whole picture: the player may convert its colours
// with another matrix than ffmpeg does (up to about 18 here); a frame decoded
// without its key frame, grey with smeared blocks, differs by far more.
constexpr double tolerance = 25;

// ffmpeg's decode of the file's first frame at or after `atUs`, as RGB.
QImage referenceFrame(const QString& path, qint64 atUs = 0) {
  QProcess process;
  process.start("ffmpeg", {"-v", "error", "-ss", QString::number(atUs / 1e6, 'f', 6), "-i", path, "-frames:v", "1",
                           "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  const QByteArray bytes = process.readAllStandardOutput();
  if (bytes.size() != width * height * 3) return {};
  return QImage(reinterpret_cast<const uchar*>(bytes.constData()), width, height, width * 3, QImage::Format_RGB888)
      .copy();
}

// The mean difference of the two pictures' channels, 0 to 255.
double meanDifference(const QImage& shown, const QImage& reference) {
  const QImage a = shown.convertToFormat(QImage::Format_RGB888).scaled(reference.size());
  qint64 sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    const uchar* p = a.constScanLine(y);
    const uchar* q = reference.constScanLine(y);
    for (int x = 0; x < a.width() * 3; ++x) sum += qAbs(int(p[x]) - int(q[x]));
  }
  return double(sum) / (a.width() * a.height() * 3);
}

// Keeps the text of the player's first error in `error`: the window plays on
// after one, opening the file again, so the page alone does not show it.
void keepFirstError(MediaView& view, QString& error) {
  QObject::connect(view.player(), &QMediaPlayer::errorOccurred, &view,
                   [&error](QMediaPlayer::Error code, const QString& text) {
                     if (code != QMediaPlayer::NoError && error.isEmpty()) error = text;
                   });
}

// Runs the event loop as the program does until `done` or the load timeout.
// Not QTest::qWait: that sleeps between its turns, and the player's source
// does its reads in the GUI thread's turns.
template <typename Done>
void runUntil(Done done, int timeout = loadTimeout) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
  poll.start(20);
  loop.exec();
}

// Keeps a few cores busy while it lives, as a build beside the test would.
class BusyMachine {
public:
  BusyMachine() {
    const unsigned count = qBound(1u, std::thread::hardware_concurrency(), 4u);
    for (unsigned i = 0; i < count; ++i)
      _spinners.emplace_back([this] {
        volatile unsigned long long n = 0;
        while (!_stop.load(std::memory_order_relaxed)) n = n + 1;
      });
  }
  ~BusyMachine() {
    _stop = true;
    for (std::thread& spinner : _spinners) spinner.join();
  }

private:
  std::atomic<bool> _stop{false};
  std::vector<std::thread> _spinners;
};

}  // namespace

class MediaFirstPictureTest : public QObject, protected PreviewRun {
  Q_OBJECT
  QMap<QString, QImage> references;

private slots:
  void initTestCase() {
    if (!mediatest::haveFfmpeg()) QSKIP("ffmpeg is not installed");
    mediatest::keepPluginRegistry();
    startRun();
    const QString d = dir.path();
    const QString source = QStringLiteral("testsrc2=size=%1x%2:rate=25").arg(width).arg(height);
    QMap<QString, QByteArray> files;
    // x264's defaults but one key frame, at the start; the index at the end.
    files["one-key.mp4"] = mediatest::ffmpeg(d, "one-key.mp4",
                                             {"-f", "lavfi", "-i", source, "-t", "10", "-c:v", "libx264", "-g", "1000",
                                              "-pix_fmt", "yuv420p"});
    files["clip.webm"] = mediatest::ffmpeg(d, "clip.webm",
                                           {"-f", "lavfi", "-i", source, "-f", "lavfi", "-i",
                                            "sine=frequency=440:sample_rate=48000", "-t", "10", "-c:v", "libvpx-vp9",
                                            "-deadline", "realtime", "-cpu-used", "8", "-c:a", "libopus"});
    for (auto it = files.begin(); it != files.end(); ++it) {
      QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
      references[it.key()] = referenceFrame(d + "/" + it.key());
      QVERIFY2(!references[it.key()].isNull(), qPrintable(it.key()));
    }
    // Key frames every second, no frames decoded out of order, the index at the end.
    files["seek.mp4"] = mediatest::ffmpeg(d, "seek.mp4",
                                          {"-f", "lavfi", "-i", source, "-t", "10", "-c:v", "libx264", "-g", "25",
                                           "-bf", "0", "-pix_fmt", "yuv420p"});
    QVERIFY(!files["seek.mp4"].isEmpty());
    // Ten seconds of picture and sound, index first, whose last tenth is missing.
    const QByteArray ten = mediatest::ffmpeg(d, "ten.mp4", mediatest::videoArguments(10, true));
    QVERIFY(!ten.isEmpty());
    files["cut.mp4"] = ten.left(ten.size() * 9 / 10);
    // No open before the counted ones: the first open of the process is the
    // one whose picture path is new.
    QVERIFY(previewtest::openFixture(d, "media", files));
  }
  void cleanupTestCase() { endRun(); }

  void everyOpenShowsTheFirstPictureWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("H.264 with one key frame") << "one-key.mp4";
    QTest::newRow("VP9 and Opus in WebM") << "clip.webm";
  }
  void everyOpenShowsTheFirstPictureWhole() {
    QFETCH(QString, name);
    const int opens = qMax(1, qEnvironmentVariableIntValue("STOWBOX_MEDIA_OPENS") ?: 3);
    const QImage reference = references[name];
    const BusyMachine busy;
    QStringList bad;
    for (int open = 0; open < opens; ++open) {
      // Kept as it comes and turned into an image once the open is judged:
      // this Qt's video sink hands each frame to the GUI thread and waits
      // 300 ms for the hand-off, and a hand-off still running then fails the
      // pipeline ("Internal data stream error"). On a display a frame's first
      // conversion draws through GL, longer than that beside playback on busy
      // cores. Made before the window, whose closing hands over an empty frame.
      QVideoFrame firstFrame;
      QString error;
      MediaView view(previewtest::topLevelId(name), nullptr);
      connect(view.videoWidget()->videoSink(), &QVideoSink::videoFrameChanged, &view,
              [&](const QVideoFrame& frame) {
                if (!firstFrame.isValid() && frame.isValid()) firstFrame = frame;
              });
      // An error means this open did not show the file's start as it is,
      // whatever the open again then shows.
      keepFirstError(view, error);
      view.show();
      // Past the first frame for a while: a false end of the data comes early.
      runUntil([&] {
        return (firstFrame.isValid() && view.player()->position() >= 1500) ||
               view.currentPage() == MediaView::MessagePage;
      });
      const QImage first = firstFrame.toImage();
      const qint64 firstTime = firstFrame.isValid() ? firstFrame.startTime() : -1;
      const double difference = first.isNull() ? 255 : meanDifference(first, reference);
      const QString what =
          QStringLiteral("open %1: first frame at %2 us differs by %3, page %4 \"%5\", player error \"%6\"")
              .arg(open).arg(firstTime).arg(difference, 0, 'f', 1).arg(view.currentPage())
              .arg(view.message(), error);
      qInfo().noquote() << what;
      if (difference > tolerance || view.currentPage() == MediaView::MessagePage || !error.isEmpty()) bad << what;
    }
    QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("%1 of %2 opens:\n").arg(bad.size()).arg(opens) + bad.join('\n')));
  }

  void quickClicksAlongTheBarLandOnTheLastOneWhole() {
    const BusyMachine busy;
    QVideoFrame landed;
    qint64 acceptFromUs = -1;
    QString error;
    MediaView view(previewtest::topLevelId("seek.mp4"), nullptr);
    connect(view.videoWidget()->videoSink(), &QVideoSink::videoFrameChanged, &view, [&](const QVideoFrame& frame) {
      if (acceptFromUs >= 0 && !landed.isValid() && frame.isValid() && frame.startTime() >= acceptFromUs)
        landed = frame;
    });
    keepFirstError(view, error);
    view.show();
    runUntil([&] { return view.player()->position() >= 300 || view.currentPage() == MediaView::MessagePage; });
    QCOMPARE(view.currentPage(), int(MediaView::VideoPage));
    ClickSlider* bar = view.positionSlider();
    const auto xOf = [&](double share) { return int(bar->width() * share); };
    // Along the first half of the bar, then once far beyond: no frame of the
    // earlier clicks plays on that far.
    for (int click = 0; click < 29; ++click) {
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.05 + click * 0.015), bar->height() / 2));
      runUntil([] { return false; }, 30);
    }
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.8), bar->height() / 2));
    const qint64 target = bar->value();
    // The first frame of that stretch (before the click: the key frame it
    // decodes from is at most a second back).
    acceptFromUs = (target - 1500) * 1000;
    runUntil([&] {
      return (landed.isValid() && view.player()->position() >= target + 500) ||
             view.currentPage() == MediaView::MessagePage;
    });
    const qint64 landedUs = landed.isValid() ? landed.startTime() : -1;
    const QImage shown = landed.toImage();
    // The frame shown holds the clicked time: ffmpeg's frame from its start.
    const qint64 frameUs = 1000000 / 25;
    const QImage reference = referenceFrame(dir.path() + "/seek.mp4", landedUs / frameUs * frameUs);
    const double difference = shown.isNull() || reference.isNull() ? 255 : meanDifference(shown, reference);
    const QString what = QStringLiteral("clicked %1 ms, landed at %2 us differing by %3, position %4, page %5 \"%6\", "
                                        "player error \"%7\"")
                             .arg(target).arg(landedUs).arg(difference, 0, 'f', 1).arg(view.player()->position())
                             .arg(view.currentPage()).arg(view.message(), error);
    qInfo().noquote() << what;
    // The bar kept the file's range through the clicks (an open again clears it).
    QVERIFY2(target > view.durationMs() / 2, qPrintable(what));
    // On the clicked time, not on an earlier click played on from.
    QVERIFY2(landedUs >= (target - 1000) * 1000 && landedUs <= (target + 200) * 1000, qPrintable(what));
    QVERIFY2(difference <= tolerance, qPrintable(what));
    QVERIFY2(view.currentPage() == MediaView::VideoPage && error.isEmpty(), qPrintable(what));
  }

  void aCutVideoSaysHowFarItPlayed() {
    const BusyMachine busy;
    MediaView view(previewtest::topLevelId("cut.mp4"), nullptr);
    view.show();
    runUntil([&] { return view.currentPage() == MediaView::MessagePage; }, 3 * loadTimeout);
    const QRegularExpression at("^The file ends at (\\d\\d):(\\d\\d) of 00:10: the rest of its data is missing\\.$");
    const QRegularExpressionMatch match = at.match(view.message());
    QVERIFY2(match.hasMatch(), qPrintable(view.message()));
    // Nine tenths of the bytes hold most of the ten seconds.
    QVERIFY2(match.captured(2).toInt() >= 5, qPrintable(view.message()));
  }
};

QTEST_MAIN(MediaFirstPictureTest)
#include "MediaFirstPicture_test.moc"
