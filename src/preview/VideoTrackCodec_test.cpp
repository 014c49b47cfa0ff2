// The video codec a media file's header names, for files ffmpeg makes: AV1 and
// H.264 in MP4 (index first and last) and in Matroska/WebM, and files without a
// video track, which name none. Skipped where ffmpeg or one of its encoders is
// missing.
#include "preview/VideoTrackCodec.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include "preview/MediaFixtures_test.h"

// Feeds real media files, and a few broken headers, to the codec reader and compares the name it
// returns. The data method pairs ffmpeg arguments with an expected name. For each row the test
// method has ffmpeg make the file, reads it from memory and checks the answer. The broken headers
// are written by hand, so that test needs no ffmpeg.
class VideoTrackCodecTest : public QObject {
  Q_OBJECT

private slots:
  void theHeaderNamesTheVideoTracksCodec_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("codec");
    // Both sources are endless, so the closing -t 1 is what ends the file: ten small pictures and
    // one second of sound. The sound gives the reader a second track to tell from the video.
    const QStringList picture{"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=10", "-f", "lavfi", "-i",
                              "sine=frequency=440:sample_rate=44100", "-t", "1"};
    const QStringList av1{"-c:v", "libaom-av1", "-cpu-used", "8", "-b:v", "50k"};
    const QStringList h264{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};
    QTest::newRow("AV1 in MP4, index first") << "av1.mp4" << picture + av1 + QStringList{"-c:a", "aac", "-movflags", "+faststart"} << "AV1";
    QTest::newRow("AV1 in MP4, index last") << "av1-last.mp4" << picture + av1 + QStringList{"-c:a", "aac"} << "AV1";
    QTest::newRow("AV1 in WebM") << "av1.webm" << picture + av1 + QStringList{"-c:a", "libopus"} << "AV1";
    QTest::newRow("H.264 in MP4") << "h264.mp4" << picture + h264 + QStringList{"-c:a", "aac"} << "H.264";
    QTest::newRow("H.264 in Matroska") << "h264.mkv" << picture + h264 + QStringList{"-c:a", "aac"} << "H.264";
    // An empty expected name matches a null answer too, since QString compares the two as equal.
    QTest::newRow("sound alone in MP4") << "tone.m4a" << mediatest::toneArguments(1) + QStringList{"-c:a", "aac"} << "";
    QTest::newRow("sound alone in WebM") << "tone.webm" << mediatest::toneArguments(1) + QStringList{"-c:a", "libopus"} << "";
    QTest::newRow("sound alone in WAV") << "tone.wav" << mediatest::toneArguments(1) << "";
  }

  void theHeaderNamesTheVideoTracksCodec() {
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QFETCH(QString, codec);
    if (!mediatest::haveFfmpeg()) QSKIP("ffmpeg makes the files");
    QTemporaryDir dir;
    QByteArray bytes = mediatest::ffmpeg(dir.path(), name, arguments);
    if (bytes.isEmpty()) QSKIP("this ffmpeg lacks an encoder of the row");
    // QBuffer works on the array it is pointed to, so bytes has to outlive it.
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Starting away from the beginning shows two things: the reader finds the header from any
    // position, and it puts the position back afterwards.
    QVERIFY(file.seek(7));
    QCOMPARE(videoTrackCodec(&file), codec);
    QCOMPARE(file.pos(), qint64(7));
  }

  void aDamagedHeaderNamesNothing() {
    // The explicit lengths keep the zero bytes, at which a plain literal would end. The literal is
    // split before ftyp because its f would otherwise be read as part of the hex escape.
    for (QByteArray bytes : {QByteArray("\0\0\0\x08" "ftyp", 8) + QByteArray("\xff\xff\xff\xff" "moov", 8),
                             QByteArray("\x1a\x45\xdf\xa3", 4) + QByteArray("\x86\x85V_", 4),
                             QByteArray()}) {
      QBuffer file(&bytes);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(videoTrackCodec(&file), QString());
    }
  }
};

QTEST_GUILESS_MAIN(VideoTrackCodecTest)
#include "VideoTrackCodec_test.moc"
