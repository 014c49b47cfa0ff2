// Screenshots of the media window for a person to look at, in the light and the
// dark scheme: a video's first picture, a file cut between key frames on its
// first whole picture, and the sentences of two cut files naming where their
// data ends (one whose player ends with bytes unread).
// Run under Xvfb with a window manager and STOWBOX_SHOTS set to a directory;
// without STOWBOX_SHOTS (the normal test run) every shot is skipped.
#include <QMediaPlayer>
#include <QProcess>
#include <QTest>

#include "core/Application.h"
#include "preview/MediaFixtures_test.h"
#include "preview/MediaView.h"
#include "preview/PreviewFixture_test.h"
#include "testsupport/PreviewRun.h"
#include "testsupport/RunEventsUntil.h"

namespace {

// Before the application object: the FFmpeg back end of this Qt crashes
// without an audio device.
const bool backendChosen = (qputenv("QT_MEDIA_BACKEND", "gstreamer"), true);

template <typename Done>
void runUntil(Done done) {
  runEventsUntil(done, 60000);
}

Application* app() { return qobject_cast<Application*>(QCoreApplication::instance()); }

}  // namespace

class MediaWindowScreensTest : public QObject, protected PreviewRun {
  Q_OBJECT
  QString shots;

  void shoot(const QString& name) {
    QTest::qWait(300);
    QCOMPARE(QProcess::execute("import", {"-window", "root", shots + "/" + name + ".png"}), 0);
  }

private slots:
  void initTestCase() {
    shots = qEnvironmentVariable("STOWBOX_SHOTS");
    if (shots.isEmpty()) QSKIP("STOWBOX_SHOTS is not set");
    if (!mediatest::haveFfmpeg()) QSKIP("ffmpeg is not installed");
    mediatest::keepPluginRegistry();
    startRun();
    const QString d = dir.path();
    const QString source = QStringLiteral("testsrc2=size=640x360:rate=25");
    QMap<QString, QByteArray> files;
    files["clip.webm"] = mediatest::ffmpeg(d, "clip.webm", {"-f", "lavfi", "-i", source, "-t", "10", "-c:v",
                                                            "libvpx-vp9", "-deadline", "realtime", "-cpu-used", "8"});
    mediatest::ffmpeg(d, "keyed.mp4", {"-f", "lavfi", "-i", source, "-t", "6", "-c:v", "libx264", "-g", "100",
                                       "-pix_fmt", "yuv420p"});
    files["between-keys.mp4"] =
        mediatest::ffmpeg(d, "between-keys.mp4", {"-i", d + "/keyed.mp4", "-ss", "1.5", "-c", "copy", "-copyinkf"});
    const QByteArray ten = mediatest::ffmpeg(d, "ten.mp4", mediatest::videoArguments(10, true));
    files["cut.mp4"] = ten.left(ten.size() * 9 / 10);
    // Its player ends with bytes unread, and the end is first taken for false.
    const QByteArray runs = mediatest::ffmpeg(d, "runs.mp4", mediatest::secondRunsArguments(3));
    files["cut-runs.mp4"] = runs.left(runs.size() * 45 / 100);
    for (auto it = files.begin(); it != files.end(); ++it) QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
    QVERIFY(previewtest::openFixture(d, "media", files));
  }
  void cleanupTestCase() {
    if (app()) app()->applyColorScheme(Application::ColorScheme::Light);
    endRun();
  }

  void theMediaWindow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dark");
    for (bool dark : {false, true}) {
      const QString scheme = dark ? "dark" : "light";
      QTest::newRow(qPrintable("first picture " + scheme)) << "clip.webm" << dark;
      QTest::newRow(qPrintable("between key frames " + scheme)) << "between-keys.mp4" << dark;
      QTest::newRow(qPrintable("cut " + scheme)) << "cut.mp4" << dark;
      QTest::newRow(qPrintable("cut, ends with bytes unread " + scheme)) << "cut-runs.mp4" << dark;
    }
  }
  void theMediaWindow() {
    QFETCH(QString, name);
    QFETCH(bool, dark);
    app()->applyColorScheme(dark ? Application::ColorScheme::Dark : Application::ColorScheme::Light);
    MediaView view(previewtest::topLevelId(name), nullptr);
    view.move(40, 40);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    if (name.startsWith("cut")) {
      runUntil([&] { return view.currentPage() == MediaView::MessagePage; });
    } else {
      // The first picture, paused on it.
      runUntil([&] { return view.player()->playbackState() == QMediaPlayer::PlayingState; });
      view.player()->pause();
    }
    shoot(QStringLiteral("media-%1-%2").arg(QString(name).section('.', 0, 0), dark ? "dark" : "light"));
  }
};

int main(int argc, char** argv) {
  Application application(argc, argv);
  MediaWindowScreensTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "MediaWindowScreens_test.moc"
