// A video whose pictures this computer has no decoder for (AV1 where GStreamer
// has none) says so on the media window, in English and in German, while its
// sound plays; a video it can decode shows its pictures and says nothing. A row
// is skipped where ffmpeg cannot make its file, and the AV1 rows where an AV1
// decoder is installed after all (the window then shows the pictures).
#include <QApplication>
#include <QTranslator>
#include <QtTest>

#include "core/Application.h"

#include "preview/MediaFixtures_test.h"
#include "preview/MediaView.h"
#include "preview/PreviewFixture_test.h"
#include "testsupport/PreviewRun.h"
#include "testsupport/ScreenShot.h"

namespace {

constexpr int loadTimeout = 30000;

}  // namespace

class MediaNoDecoderTest : public QObject, protected PreviewRun {
  Q_OBJECT
  QMap<QString, QByteArray> files;

private slots:
  void initTestCase() {
    if (!mediatest::haveFfmpeg()) QSKIP("ffmpeg is not installed");
    mediatest::keepPluginRegistry();
    startRun();
    if (shots::dark()) QApplication::setPalette(Application::buildPalette(true));
    const QString d = dir.path();
    const QStringList picture{"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10", "-f", "lavfi", "-i",
                              "sine=frequency=440:sample_rate=44100", "-t", "3"};
    const QStringList av1{"-c:v", "libaom-av1", "-cpu-used", "8", "-b:v", "100k"};
    files["av1.mp4"] = mediatest::ffmpeg(d, "av1.mp4", picture + av1 + QStringList{"-c:a", "aac", "-movflags", "+faststart"});
    files["av1.webm"] = mediatest::ffmpeg(d, "av1.webm", picture + av1 + QStringList{"-c:a", "libopus"});
    files["h264.mp4"] = mediatest::ffmpeg(d, "h264.mp4", mediatest::videoArguments(3, true));
    QVERIFY(previewtest::openFixture(d, "media", files));
  }
  void cleanupTestCase() { endRun(); }

  void aVideoWithoutADecoderSaysWhyItsPicturesDoNotShow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    const QString en = "This video cannot be shown: this computer has no decoder for its AV1 pictures. Only its sound "
                       "is played.";
    const QString de = "Dieses Video kann nicht angezeigt werden: Auf diesem Computer gibt es keinen Decoder für seine "
                       "AV1-Bilder. Nur sein Ton wird abgespielt.";
    QTest::newRow("AV1 in MP4, English") << "av1.mp4" << "en_US" << en;
    QTest::newRow("AV1 in MP4, German") << "av1.mp4" << "de_DE" << de;
    QTest::newRow("AV1 in WebM, English") << "av1.webm" << "en_US" << en;
    QTest::newRow("H.264 in MP4, shown") << "h264.mp4" << "en_US" << QString();
  }

  void aVideoWithoutADecoderSaysWhyItsPicturesDoNotShow() {
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(QString, message);
    if (files.value(name).isEmpty()) QSKIP("this ffmpeg cannot make the file");
    QTranslator translator;
    if (language != "en_US") {
      QVERIFY(translator.load(":/languages/" + language + ".qm"));
      QCoreApplication::installTranslator(&translator);
    }
    MediaView view(previewtest::topLevelId(name), nullptr);
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(view.player()->mediaStatus() >= QMediaPlayer::LoadedMedia, loadTimeout);
    QTest::qWait(300);
    QCoreApplication::removeTranslator(&translator);
    if (message.isEmpty()) {
      QTRY_COMPARE_WITH_TIMEOUT(view.currentPage(), int(MediaView::VideoPage), loadTimeout);
      QCOMPARE(view.message(), QString());
      return;
    }
    if (view.player()->hasVideo()) QSKIP("this computer has a decoder for AV1");
    QCOMPARE(view.currentPage(), int(MediaView::MessagePage));
    QCOMPARE(view.message(), message);
    // With STOWBOX_SHOTS set, the window saved with the whole screen.
    shots::shootScreen(QTest::currentDataTag());
    // The sound is played all the same.
    QTRY_VERIFY_WITH_TIMEOUT(view.player()->playbackState() == QMediaPlayer::PlayingState, loadTimeout);
  }
};

QTEST_MAIN(MediaNoDecoderTest)
#include "MediaNoDecoder_test.moc"
