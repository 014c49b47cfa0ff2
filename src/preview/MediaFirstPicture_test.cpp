// The first picture of an intact video, opened again and again from a
// container while the machine is busy: the first frame on screen is the file's
// first whole picture (against ffmpeg's decode of it), nothing plays unseen,
// and none calls the file damaged; a burst of clicks along the seek bar lands
// on the last one soon after, never showing an earlier click's time; ten
// presses of Next step ten files; a video cut short says how far it played.
// Rule: the busy loops run beside the player, never in it, and a frame is kept
// as it comes and looked at later; STOWBOX_MEDIA_OPENS sets how many opens
// each file gets (a few in CI, more by hand).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QMediaPlayer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <QWindow>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "preview/ClickSlider.h"
#include "preview/ContainerMediaDevice.h"
#include "preview/MediaFixtures_test.h"
#include "preview/MediaView.h"
#include "preview/MediaViewRules.h"
#include "preview/PreviewSession.h"
#include "preview/PreviewFixture_test.h"
#include "testsupport/GuiStallMeter.h"
#include "testsupport/PreviewRun.h"
#include "testsupport/RunEventsUntil.h"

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
constexpr qint64 frameUs = 1000000 / 25;

// ffmpeg's decode of the file's first frame at or after `atUs`, as RGB.
QImage referenceFrame(const QString& path, qint64 atUs = 0) {
  QProcess process;
  // No seek for the start: one to 0 in a file whose first key frame comes
  // later finds no key frame before it and decodes nothing.
  QStringList arguments{"-v", "error"};
  if (atUs > 0) arguments << "-ss" << QString::number(atUs / 1e6, 'f', 6);
  process.start("ffmpeg", arguments + QStringList{"-i", path, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24",
                                                  "-"});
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

// Keeps the text of the player's first error in `error` while `scope` lives:
// the window plays on after one, opening the file again, so the page alone
// does not show it.
void keepFirstError(MediaView& view, QString& error, QObject* scope = nullptr) {
  QObject::connect(view.player(), &QMediaPlayer::errorOccurred, scope ? scope : &view,
                   [&error](QMediaPlayer::Error code, const QString& text) {
                     if (code != QMediaPlayer::NoError && error.isEmpty()) error = text;
                   });
}

// What the window puts on screen first: the frame its video sink holds when
// the window is first exposed (it is painted then), or the first one after;
// in a window already on screen, the first frame after `watch`.
class ShownPicture : public QObject {
public:
  QVideoFrame frame;
  qint64 earliestUs = -1;  // the earliest frame that reached the sink, shown or not

  void watch(MediaView& view) {
    _window = view.windowHandle();
    _sink = view.videoWidget()->videoSink();
    _onScreen = _window && _window->isExposed();
    if (_window) _window->installEventFilter(this);
    connect(_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& arrived) {
      if (!arrived.isValid()) return;
      if (earliestUs < 0 || arrived.startTime() < earliestUs) earliestUs = arrived.startTime();
      if (_onScreen && !frame.isValid()) frame = arrived;
    });
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == _window && event->type() == QEvent::Expose && !_onScreen && _window->isExposed()) {
      _onScreen = true;
      frame = _sink->videoFrame();
    }
    return false;
  }

private:
  QPointer<QWindow> _window;
  QVideoSink* _sink = nullptr;
  bool _onScreen = false;
};

template <typename Done>
void runUntil(Done done, int timeout = loadTimeout) {
  runEventsUntil(done, timeout);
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
    // Cut without encoding again at 1.5 s of a file with key frames 4 s
    // apart: its first packets are not a key frame.
    const QByteArray keyed = mediatest::ffmpeg(d, "keyed.mp4", {"-f", "lavfi", "-i", source, "-t", "6", "-c:v",
                                                                "libx264", "-g", "100", "-pix_fmt", "yuv420p"});
    QVERIFY(!keyed.isEmpty());
    files["between-keys.mp4"] = mediatest::ffmpeg(d, "between-keys.mp4",
                                                  {"-i", d + "/keyed.mp4", "-ss", "1.5", "-c", "copy", "-copyinkf"});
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
    // A minute at a high bit rate, key frames every second, the index at the
    // end: each click lands far from the bytes read so far.
    files["large.mp4"] = mediatest::ffmpeg(d, "large.mp4",
                                           {"-f", "lavfi", "-i", source, "-t", "60", "-c:v", "libx264", "-preset",
                                            "ultrafast", "-g", "25", "-bf", "0", "-b:v", "8M", "-pix_fmt", "yuv420p"});
    QVERIFY(!files["large.mp4"].isEmpty());
    // Ten seconds of picture and sound, index first, whose last tenth is missing.
    const QByteArray ten = mediatest::ffmpeg(d, "ten.mp4", mediatest::videoArguments(10, true));
    QVERIFY(!ten.isEmpty());
    files["cut.mp4"] = ten.left(ten.size() * 9 / 10);
    // The same, in the first pictures' size: its last samples lie beyond the
    // cut, so the player never reads the file's last byte.
    const QByteArray large = mediatest::ffmpeg(d, "ten-large.mp4",
                                               {"-f", "lavfi", "-i", source, "-f", "lavfi", "-i",
                                                "sine=frequency=440:sample_rate=44100", "-t", "10", "-c:v", "libx264",
                                                "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac",
                                                "-movflags", "+faststart"});
    QVERIFY(!large.isEmpty());
    files["cut-large.mp4"] = large.left(large.size() * 9 / 10);
    // No open before the counted ones: the first open of the process is the
    // one whose picture path is new.
    QVERIFY(previewtest::openFixture(d, "media", files));
  }
  void cleanupTestCase() { endRun(); }

  void everyOpenShowsTheFirstPictureWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("reopened");
    // The latest time the first picture may have: the file's first frame
    // (H.264 with B-frames starts at 80 ms here, VP9 at 7 ms), or, for a file
    // whose first whole picture comes later, any (ffmpeg's picture says).
    QTest::addColumn<qint64>("firstByUs");
    QTest::newRow("H.264 with one key frame, new windows") << "one-key.mp4" << false << 3 * frameUs;
    QTest::newRow("VP9 and Opus in WebM, new windows") << "clip.webm" << false << 3 * frameUs;
    QTest::newRow("H.264 with one key frame, one window reopened") << "one-key.mp4" << true << 3 * frameUs;
    QTest::newRow("VP9 and Opus in WebM, one window reopened") << "clip.webm" << true << 3 * frameUs;
    // Its first whole picture is its first key frame, 2.5 s in: ffmpeg's
    // first frame of it.
    QTest::newRow("H.264 cut between key frames") << "between-keys.mp4" << false << qint64(10000000);
  }
  void everyOpenShowsTheFirstPictureWhole() {
    QFETCH(QString, name);
    QFETCH(bool, reopened);
    QFETCH(qint64, firstByUs);
    const int opens = qMax(1, qEnvironmentVariableIntValue("STOWBOX_MEDIA_OPENS") ?: 3);
    const quint64 node = previewtest::topLevelId(name);
    const QImage reference = references[name];
    const BusyMachine busy;
    GuiStallMeter stalls;
    std::unique_ptr<MediaView> kept;
    QStringList bad;
    for (int open = 0; open < opens; ++open) {
      // From the double-click on: the window is made and opens the file on
      // the GUI thread.
      stalls.reset();
      // Kept as it comes and turned into an image once the open is judged:
      // this Qt's video sink hands each frame to the GUI thread and waits
      // 300 ms for the hand-off, and a hand-off still running then fails the
      // pipeline ("Internal data stream error"). On a display a frame's first
      // conversion draws through GL, longer than that beside playback on busy
      // cores.
      ShownPicture shown;
      QString error;
      std::unique_ptr<MediaView> made;
      if (!reopened || !kept) made = std::make_unique<MediaView>(node, nullptr);
      MediaView& view = made ? *made : *kept;
      if (made) {
        // Loaded before the window is on screen, as when the window manager
        // is slow to map it on a busy machine: nothing may play unseen.
        runUntil([&] {
          const QMediaPlayer::MediaStatus status = view.player()->mediaStatus();
          return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
                 view.currentPage() == MediaView::MessagePage;
        });
        view.show();
      }
      // Watched from before the window is on screen, or, reopened, from
      // before it is handed the file again.
      shown.watch(view);
      // An error means this open did not show the file's start as it is,
      // whatever the open again then shows.
      keepFirstError(view, error, &shown);
      if (!made) view.openMedia(node, nullptr);
      // Past the first frame for a while: a false end of the data comes early.
      runUntil([&] {
        return (shown.frame.isValid() && view.player()->position() >= 1500) ||
               view.currentPage() == MediaView::MessagePage;
      });
      // Before the test's own work on this thread below.
      const qint64 stalledMs = stalls.longestStallMs();
      const QImage first = shown.frame.toImage();
      const qint64 firstTime = shown.frame.isValid() ? shown.frame.startTime() : -1;
      const double difference = first.isNull() ? 255 : meanDifference(first, reference);
      const QString what =
          QStringLiteral("open %1: first frame shown at %2 us differs by %3, the GUI thread stalled %4 ms at most, "
                         "page %5 \"%6\", player error \"%7\"")
              .arg(open).arg(firstTime).arg(difference, 0, 'f', 1).arg(stalledMs)
              .arg(view.currentPage()).arg(view.message(), error);
      qInfo().noquote() << what;
      // The first frame that reached the window is the one shown first, and
      // it is the file's first whole picture.
      if (firstTime < 0 || firstTime > firstByUs || firstTime != shown.earliestUs || difference > tolerance ||
          view.currentPage() == MediaView::MessagePage || !error.isEmpty())
        bad << what;
      if (reopened && made) kept = std::move(made);
    }
    QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("%1 of %2 opens:\n").arg(bad.size()).arg(opens) + bad.join('\n')));
  }

  void aBurstOfClicksAlongTheBarLandsOnTheLastOneWhole() {
    const BusyMachine busy;
    GuiStallMeter stalls;
    QVideoFrame landed;
    qint64 acceptFromUs = -1;
    QString error;
    MediaView view(previewtest::topLevelId("large.mp4"), nullptr);
    connect(view.videoWidget()->videoSink(), &QVideoSink::videoFrameChanged, &view, [&](const QVideoFrame& frame) {
      if (acceptFromUs >= 0 && !landed.isValid() && frame.isValid() && frame.startTime() >= acceptFromUs)
        landed = frame;
    });
    keepFirstError(view, error);
    view.show();
    runUntil([&] { return view.player()->position() >= 300 || view.currentPage() == MediaView::MessagePage; });
    QCOMPARE(view.currentPage(), int(MediaView::VideoPage));
    ClickSlider* bar = view.positionSlider();
    const auto click = [&](double share) {
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(int(bar->width() * share), bar->height() / 2));
    };
    // Thirty clicks within three seconds, as a hand gives them: each at its
    // moment, later only when the window was busy then. Back and forth over
    // the bar, the last one far from all the others: no frame of an earlier
    // click plays on that far.
    stalls.reset();
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    constexpr qint64 clicks = 30, apartMs = 100;
    for (int n = 0; n < clicks; ++n) {
      runUntil([&] { return sinceFirst.elapsed() >= n * apartMs; }, int(apartMs));
      click(n + 1 < clicks ? 0.05 + (n * 37 % 29) * 0.02 : 0.85);
    }
    QElapsedTimer sinceLast;
    sinceLast.start();
    // Late clicks make the last one late: the time counts from its moment.
    const qint64 lastLateMs = sinceFirst.elapsed() - (clicks - 1) * apartMs;
    const qint64 target = bar->value();
    const QString targetText = mediaTimeText(target);
    // The first frame of that stretch (before the click: the key frame it
    // decodes from is at most a second back).
    acceptFromUs = (target - 1000) * 1000;
    qint64 landedAfterMs = -1;
    QStringList otherTimes;
    runUntil([&] {
      const QString shownTime = view.timeText().section(QLatin1Char(' '), 0, 0);
      if (landed.isValid() && landedAfterMs < 0 && shownTime == targetText)
        landedAfterMs = sinceLast.elapsed() + lastLateMs;
      // From the last click on, the time is the clicked one or later, never
      // a time an earlier click asked for.
      if (shownTime < targetText && !otherTimes.contains(shownTime)) otherTimes << shownTime;
      return (landedAfterMs >= 0 && view.player()->position() >= target + 500) ||
             view.currentPage() == MediaView::MessagePage;
    });
    // Before the test's own work on this thread below.
    const qint64 stalledMs = stalls.longestStallMs();
    const qint64 landedUs = landed.isValid() ? landed.startTime() : -1;
    const QImage shown = landed.toImage();
    // The frame shown holds the clicked time: ffmpeg's frame from its start.
    const QImage reference = referenceFrame(dir.path() + "/large.mp4", landedUs / frameUs * frameUs);
    const double difference = shown.isNull() || reference.isNull() ? 255 : meanDifference(shown, reference);
    const QString what = QStringLiteral("clicked %1 ms, landed at %2 us differing by %3, picture and time there %4 ms "
                                        "after the last click was given, times shown before it \"%5\", the GUI thread stalled %6 ms "
                                        "at most, position %7, page %8 \"%9\", player error \"%10\"")
                             .arg(target).arg(landedUs).arg(difference, 0, 'f', 1).arg(landedAfterMs)
                             .arg(otherTimes.join(' ')).arg(stalledMs).arg(view.player()->position())
                             .arg(view.currentPage()).arg(view.message(), error);
    qInfo().noquote() << what;
    // The bar kept the file's range through the clicks (an open again clears it).
    QVERIFY2(target > view.durationMs() / 2, qPrintable(what));
    // On the clicked time, not on an earlier click played on from.
    QVERIFY2(landedUs >= (target - 1000) * 1000 && landedUs <= (target + 200) * 1000, qPrintable(what));
    QVERIFY2(difference <= tolerance, qPrintable(what));
    QVERIFY2(view.currentPage() == MediaView::VideoPage && error.isEmpty(), qPrintable(what));
    QVERIFY2(otherTimes.isEmpty(), qPrintable(what));
    // What the user sees: the picture and the time there soon after the hand
    // stopped clicking.
    QVERIFY2(landedAfterMs >= 0 && landedAfterMs <= 1500, qPrintable(what));
  }

  void tenPressesOfNextStepTenFiles() {
    const BusyMachine busy;
    GuiStallMeter stalls;
    QList<quint64> ids;
    for (int n = 0; n <= 10; ++n)
      ids << previewtest::topLevelId(QStringList{"seek.mp4", "one-key.mp4", "clip.webm"}.at(n % 3));
    MediaView view(ids.first(), new PreviewSession(ids, 0));
    view.show();
    runUntil([&] { return view.player()->position() >= 300 || view.currentPage() == MediaView::MessagePage; });
    QCOMPARE(view.currentPage(), int(MediaView::VideoPage));
    stalls.reset();
    // As quick as a hand presses.
    for (int n = 0; n < 10; ++n) {
      QTest::mouseClick(view.nextButton(), Qt::LeftButton);
      runUntil([] { return false; }, 100);
    }
    const qint64 pressesStalledMs = stalls.longestStallMs();
    runUntil([&] { return view.player()->position() >= 300 || view.currentPage() == MediaView::MessagePage; });
    const QString what = QStringLiteral("at file %1 of %2, node %3 (the last is %4), position %5, page %6 \"%7\", "
                                        "the GUI thread stalled %8 ms at most while pressed")
                             .arg(view.previewSession()->currentIndex()).arg(ids.size()).arg(view.nodeId())
                             .arg(ids.last()).arg(view.player()->position()).arg(view.currentPage())
                             .arg(view.message()).arg(pressesStalledMs);
    qInfo().noquote() << what;
    QVERIFY2(view.previewSession()->currentIndex() == 10 && view.nodeId() == ids.last(), qPrintable(what));
    QVERIFY2(view.currentPage() == MediaView::VideoPage && view.player()->position() >= 300, qPrintable(what));
  }

  void aCutVideoSaysHowFarItPlayed_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("small, sound and picture") << "cut.mp4";
    QTest::newRow("the first pictures' size") << "cut-large.mp4";
  }
  void aCutVideoSaysHowFarItPlayed() {
    QFETCH(QString, name);
    const BusyMachine busy;
    MediaView view(previewtest::topLevelId(name), nullptr);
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
