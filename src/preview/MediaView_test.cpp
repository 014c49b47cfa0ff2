// The media window over a real container of media files made with ffmpeg: the
// pages for video, audio and errors, playback and the end of the media, the
// preview session, volume and mute across windows, the read-ahead target, the
// keys, the wheel, clicks, full screen with its floating tool bar, a reset
// of the core while a video plays, and an audio file feeding its visualizer.
#include <QApplication>
#include <QAudioOutput>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTime>
#include <QToolButton>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <QWheelEvent>

#include <algorithm>

#include "core/AppSettings.h"
#include "core/Appearance.h"
#include "preview/ClickSlider.h"
#include "preview/AudioTap.h"
#include "preview/ContainerMediaDevice.h"
#include "preview/MediaAudioPage.h"
#include "preview/MediaFixtures_test.h"
#include "preview/MediaView.h"
#include "preview/MediaViewLog.h"
#include "preview/MediaViewRules.h"
#include "preview/MediaViewTester_test.h"
#include "preview/PreviewFixture_test.h"
#include "preview/PreviewSession.h"
#include "preview/Visualizer.h"
#include "testsupport/PreviewRun.h"

// The levels a visualizer was last given.
class VisualizerTester {
public:
  // The levels are returned by value, so a check works on a snapshot that later levels do not
  // change.
  static AudioLevels target(AudioVisualizer* v) { return v->_target; }
};

namespace {

// Before the application object: the FFmpeg back end of this Qt crashes
// without an audio device.
const bool backendChosen = (qputenv("QT_MEDIA_BACKEND", "gstreamer"), true);

// The upper limit for a file to open and start playing. Tests that wait for a file to play
// through, or for the window to try more than once before it settles, use two or three times this.
constexpr int loadTimeout = 30000;
// What waits on the player or the window's own timers: a loaded machine can
// stall both for seconds, and a wait that is met returns at once.
constexpr int settleTimeout = 20000;

quint64 idOf(const QString& name) { return previewtest::topLevelId(name); }

// The ids keep the order of the names, and start is an index into that list: {"a.mp3", "b.mp3"}
// with 0 begins at a.mp3 and has b.mp3 as its next file. The session is handed to a window, which
// deletes it when a new session replaces it.
PreviewSession* sessionOf(const QStringList& names, int start) {
  QList<quint64> ids;
  for (const QString& name : names) ids << idOf(name);
  return new PreviewSession(ids, start);
}

// Paused and stopped both count as not playing, so a test that must tell them apart asks the
// player for its state.
bool playing(MediaView* view) { return view->player()->playbackState() == QMediaPlayer::PlayingState; }

// The delta is in the units of a wheel's angle, 120 for a notch. sendEvent calls the handler
// before it returns, so a test can check the result on the next line, with no playback event
// handled in between.
void sendWheel(QWidget* target, int delta) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(target, &event);
}

// The event separates the button that changed from the buttons still held: after a release none is
// held, so that set is empty. A press or a double click reports its own button as held, and a move
// sent with NoButton reports none.
void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QMouseEvent event(type, at, target->mapToGlobal(at), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

}  // namespace

// One container of media files is built once and shared, and each test opens its own window on it.
// Qt Test runs the slots in the order they are declared: the tests that reset the core or open
// another container stand at the end, since the ones before them look their files up in the shared
// one. `files` keeps the plain bytes, so a later test can put a file into a new container without
// running ffmpeg again.
class MediaViewTest : public QObject, protected PreviewRun {
  Q_OBJECT
  QMap<QString, QByteArray> files;
  // Where the media log stood when the current test began, and what the
  // failed ones wrote: a run's output is often seen only by its end, so the
  // failures are told again there with what the window logged.
  qint64 logStart = 0;
  // Started in init and read in cleanup, to tell how long a failed test had run.
  QElapsedTimer testTime;
  // Collected over the whole run and printed once, in cleanupTestCase.
  QStringList failures;

  // The window's own lines of the media log since the test began: they say
  // how it judged the end; the device's are many and left out.
  QStringList windowLog() const {
    // A log that cannot be opened gives an empty list, so a filter over it finds nothing.
    QFile log(mediaLogPath());
    QStringList lines;
    // A log that grew past its limit started anew: all of it is this test's.
    if (log.open(QIODevice::ReadOnly | QIODevice::Text) && log.seek(log.size() >= logStart ? logStart : 0))
      lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    // Device lines are dropped here, before cleanup keeps the last 40, so they cannot push the
    // window's own lines out of that tail.
    lines.removeIf([](const QString& line) { return line.contains(QLatin1String(" [dev] ")); });
    return lines;
  }

  // A shown window on one file, playing (or failed) once loaded.
  std::unique_ptr<MediaView> show(const QString& name, PreviewSession* session = nullptr) {
    // Loading goes on after this returns. Callers wait for playing() or for the message page
    // before they check anything that depends on the file.
    auto view = std::make_unique<MediaView>(idOf(name), session);
    view->show();
    view->activateWindow();
    return view;
  }

private slots:
  void initTestCase();
  void cleanupTestCase();
  void init();
  void cleanup();
  void timeTextTable_data();
  void timeTextTable();
  void readAheadTargetTable_data();
  void readAheadTargetTable();
  void falseEndTable_data();
  void falseEndTable();
  void playedOnTable_data();
  void playedOnTable();
  void aVideoPlaysOnTheVideoPage();
  void audioShowsTheAudioPage_data();
  void audioShowsTheAudioPage();
  void failuresShowTheMessagePage_data();
  void failuresShowTheMessagePage();
  void theEndOfMediaMovesOnOrStopsAtTheLastFile();
  void aFileThatEndsEarlySaysSoInsteadOfMovingOn();
  void endVerdictTable_data();
  void endVerdictTable();
  void errorIsTheEndTable_data();
  void errorIsTheEndTable();
  void aWholeFileMovesOnAndACutOneSaysWhereItsDataEnds_data();
  void aWholeFileMovesOnAndACutOneSaysWhereItsDataEnds();
  void openMediaWithANullSessionKeepsTheSession();
  void volumeAndMuteSurviveANewWindow();
  void aNegativeDurationCountsAsZero();
  void aSentenceIsNeverCoveredByThePlayOverlay();
  void keysSeekAndChangeTheVolume_data();
  void keysSeekAndChangeTheVolume();
  void keysToggleMuteFullScreenAndClose();
  void wheelNotchesChangeTheVolume_data();
  void wheelNotchesChangeTheVolume();
  void singleClickTogglesPlaybackDoubleClickFullScreen();
  void theFloatingToolbarHidesAndReturns();
  void valueAtPositionFollowsTheGroove_data();
  void valueAtPositionFollowsTheGroove();
  void aResetWhileAVideoPlaysStopsAndJoins();
  void anAudioFileDrivesLevelsIntoItsVisualizer();
  void theNoAnimationPageTakesThePlayersDarkColours_data();
  void theNoAnimationPageTakesThePlayersDarkColours();
};

void MediaViewTest::initTestCase() {
  // A skip in initTestCase skips the whole run, not one test: without ffmpeg there are no files to
  // play.
  if (!mediatest::haveFfmpeg()) QSKIP("ffmpeg is not installed");
  mediatest::keepPluginRegistry();
  startRun();
  const QString d = dir.path();
  using namespace mediatest;
  // The lengths are chosen for the tests: 30 s leaves room to pause and seek while the file still
  // plays, and two seconds are enough where a file only has to start.
  files["clip.mp4"] = ffmpeg(d, "clip.mp4", videoArguments(30, true));
  files["next.mp4"] = ffmpeg(d, "next.mp4", videoArguments(2, true));
  files["silent.mp4"] = ffmpeg(d, "silent.mp4", videoArguments(2, false));
  // Six minutes lie above the five-minute limit of mediaSeekStepMs, so the arrow keys step 30 s
  // here and 10 s in clip.mp4.
  files["long.mp4"] = ffmpeg(d, "long.mp4", videoArguments(360, false, 1));
  files["tone.mp3"] = ffmpeg(d, "tone.mp3", toneArguments(2));
  files["tone.wav"] = ffmpeg(d, "tone.wav", toneArguments(2));
  files["tone.flac"] = ffmpeg(d, "tone.flac", toneArguments(2));
  files["tone.ogg"] = ffmpeg(d, "tone.ogg", toneArguments(2) + QStringList{"-c:a", "libvorbis"});
  files["tone.opus"] = ffmpeg(d, "tone.opus", toneArguments(2));
  // One second each, so the test that waits for the end of both is short.
  files["a.mp3"] = ffmpeg(d, "a.mp3", toneArguments(1));
  files["b.mp3"] = ffmpeg(d, "b.mp3", toneArguments(1));
  // The check names the file ffmpeg failed to make, for example for want of an encoder. It runs
  // before the damaged files are added, because empty.mp4 is empty on purpose and would fail it.
  for (auto it = files.begin(); it != files.end(); ++it) QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
  // Four seconds that stop after about two: the header still claims all four.
  const QByteArray four = ffmpeg(d, "four.mp4", videoArguments(4, true));
  QVERIFY(!four.isEmpty());
  // Cutting by bytes, not by time, keeps the front of the file with its header unchanged. Where
  // the data stops in time depends on how the encoder spread its bytes, so the tests accept a
  // range of seconds.
  files["cut.mp4"] = four.left(four.size() / 2);
  // Eight seconds whose data stops at about four: room for a seek past the
  // cut and one into the last second.
  const QByteArray eight = ffmpeg(d, "eight.mp4", videoArguments(8, true));
  QVERIFY(!eight.isEmpty());
  files["cut8.mp4"] = eight.left(eight.size() / 2);
  // Three seconds cut inside the sound of its second one: the player ends at
  // 1 s, where that second's pictures are missing, before it reads the last
  // bytes. The cut lies well inside that run of sound.
  const QByteArray runs = ffmpeg(d, "runs.mp4", secondRunsArguments(3));
  QVERIFY(!runs.isEmpty());
  // The share of 45 % is tied to the way the fixture alternates pictures and sound: another share,
  // or other arguments, can move the cut out of that run and the end with bytes unread no longer
  // happens. The test asks the log for that end, so such a change is noticed.
  files["cut-runs.mp4"] = runs.left(runs.size() * 45 / 100);
  files["empty.mp4"] = QByteArray();
  // Whole files of ten seconds to seek into, and one whose picture stops
  // three seconds before its sound.
  files["ten.flac"] = ffmpeg(d, "ten.flac", toneArguments(10));
  files["ten.mp3"] = ffmpeg(d, "ten.mp3", toneArguments(10));
  files["ten.mp4"] = ffmpeg(d, "ten.mp4", videoArguments(10, true));
  files["short-picture.mp4"] = ffmpeg(d, "short-picture.mp4", shortPictureArguments(7, 10));
  // The same check for the files added after the first loop, by name, so the empty and cut ones
  // are left out.
  for (const char* name : {"ten.flac", "ten.mp3", "ten.mp4", "short-picture.mp4"}) QVERIFY2(!files[name].isEmpty(), name);
  QByteArray noise(200000, 0);
  // The pattern is computed, not random, so each run tests the same bytes: index 0 gives 0, index
  // 1 gives 7919 & 0xff = 239, index 13 gives (102947 + 1) & 0xff = 36. The largest product is
  // about 1.58 billion and fits an int.
  for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + i / 13) & 0xff);
  files["bad.mp4"] = noise;
  // The good and the damaged files go into one container, and idOf finds each by its name at the
  // top level.
  QVERIFY(previewtest::openFixture(d, "media", files));
}

void MediaViewTest::cleanupTestCase() {
  // The run is closed first, so the summary is printed after it and stands near the end of the
  // output.
  endRun();
  if (failures.isEmpty()) return;
  qWarning().noquote() << "Failed here, with the media window's log of each:\n" + failures.join('\n');
}

void MediaViewTest::init() {
  // A log that does not exist yet has size 0, so the test then reads it from its first byte.
  logStart = QFileInfo(mediaLogPath()).size();
  testTime.start();
  // The window saves volume and mute and a new window reads them. Set back here, the 35 and the
  // mute one test leaves behind do not reach the next.
  settings->setValue(QStringLiteral("Media/volume"), 100);
  settings->setValue(QStringLiteral("Media/muted"), false);
}

void MediaViewTest::cleanup() {
  // Only a failed test leaves a record; passed ones cost no reading of the log.
  if (!QTest::currentTestFailed()) return;
  const QString function = QString::fromLatin1(QTest::currentTestFunction());
  // A test without data rows has no tag, and the pointer is null then.
  const QString tag = QTest::currentDataTag() ? QString::fromUtf8(QTest::currentDataTag()) : QString();
  // The row for a second run (testsupport/run-test-again.sh).
  QFile rows(qEnvironmentVariable("STOWBOX_FAILED_ROWS"));
  // Without the variable the file name is empty and nothing is written. Otherwise each failure
  // adds a line to those before it, in the form Qt Test takes on its command line, such as
  // endVerdictTable:ran out of data at 4 s.
  if (!rows.fileName().isEmpty() && rows.open(QIODevice::Append | QIODevice::Text))
    rows.write((tag.isEmpty() ? function : function + QLatin1Char(':') + tag).toUtf8() + '\n');
  QString name = tag.isEmpty() ? function : QStringLiteral("%1(%2)").arg(function, tag);
  name += QStringLiteral(", after %1 s").arg(testTime.elapsed() / 1000.0, 0, 'f', 1);
  QStringList lines = windowLog();
  // Of 100 lines the ones from index 60 on are kept: the last lines tell how the window judged the
  // end.
  if (lines.size() > 40) lines = lines.mid(lines.size() - 40);
  // The plus binds before the stream operator, so the title is one entry and the log lines follow
  // it as entries of their own.
  failures << QStringLiteral("- ") + name << lines;
}

void MediaViewTest::timeTextTable_data() {
  QTest::addColumn<qint64>("ms");
  QTest::addColumn<QString>("text");
  QTest::newRow("zero") << qint64(0) << "00:00";
  QTest::newRow("negative") << qint64(-4000) << "00:00";
  QTest::newRow("under a second") << qint64(999) << "00:00";
  // Time is cut, not rounded: 59999 / 1000 is 59, so the text never runs ahead of playback.
  QTest::newRow("59.9 s") << qint64(59999) << "00:59";
  QTest::newRow("ten minutes") << qint64(600000) << "10:00";
  // The last second before the format changes: 3599 s is still 0 hours, so no hour is shown; the
  // next row is one second later.
  QTest::newRow("59:59") << qint64(3599999) << "59:59";
  QTest::newRow("one hour") << qint64(3600000) << "1:00:00";
  QTest::newRow("1:02:05") << qint64(3725000) << "1:02:05";
  // 36061000 ms is 36061 s: 10 hours, then 61 s left as 1 minute and 1 second. The hour takes two
  // digits without padding.
  QTest::newRow("over ten hours") << qint64(36000000 + 61000) << "10:01:01";
}

void MediaViewTest::timeTextTable() {
  QFETCH(qint64, ms);
  QFETCH(QString, text);
  QCOMPARE(mediaTimeText(ms), text);
}

void MediaViewTest::readAheadTargetTable_data() {
  QTest::addColumn<qint64>("size");
  QTest::addColumn<qint64>("duration");
  QTest::addColumn<qint64>("target");
  // 1000 bytes per millisecond times 60000 is 60000000, which lies between the two bounds and so
  // comes back unchanged.
  QTest::newRow("600 MB over 10 minutes") << qint64(600000000) << qint64(600000) << qint64(60000000);
  // A minute of this file is only 1000000 bytes, so the lower bound of 8388608 is returned.
  QTest::newRow("3 MB over 3 minutes") << qint64(3000000) << qint64(180000) << qint64(0x800000);
  // The quotient is 2777 and the remainder 5600000, giving 166620000 + 46666 = 166666666, which
  // the upper bound cuts to 134217728. The size itself does not fit in 32 bits, so the row also
  // covers large files.
  QTest::newRow("20 GB over 2 hours") << qint64(20000000000) << qint64(7200000) << qint64(0x8000000);
  QTest::newRow("no duration") << qint64(3000000) << qint64(0) << qint64(0);
}

void MediaViewTest::readAheadTargetTable() {
  QFETCH(qint64, size);
  QFETCH(qint64, duration);
  QFETCH(qint64, target);
  QCOMPARE(mediaReadAheadTarget(size, duration), target);
}

void MediaViewTest::falseEndTable_data() {
  QTest::addColumn<qint64>("position");
  QTest::addColumn<qint64>("duration");
  QTest::addColumn<qint64>("readPos");
  QTest::addColumn<qint64>("lastFalseEnd");
  QTest::addColumn<bool>("falseEnd");
  // All conditions hold: 200000 is below 533000 - 1000, 400000 of 1000000 bytes were read, and no
  // false end came before.
  QTest::newRow("mid-file after a seek") << qint64(200000) << qint64(533000) << qint64(400000) << qint64(-1) << true;
  // 532500 is past 532000, the last second, so the end is true even with bytes unread.
  QTest::newRow("at the end") << qint64(532500) << qint64(533000) << qint64(400000) << qint64(-1) << false;
  QTest::newRow("cut file read to its last byte") << qint64(200000) << qint64(533000) << qint64(1000000) << qint64(-1)
                                                  << false;
  // Only 400 ms lie between this end and the last false one, within the second that counts as the
  // same place. Without this rule a window that plays on after each false end could go on for
  // ever.
  QTest::newRow("again where the last one was") << qint64(200400) << qint64(533000) << qint64(400000)
                                                << qint64(200000) << false;
  // 110000 ms away from the last false end, so it is judged anew.
  QTest::newRow("elsewhere than the last one") << qint64(90000) << qint64(533000) << qint64(400000) << qint64(200000)
                                               << true;
  QTest::newRow("no duration known") << qint64(0) << qint64(0) << qint64(400000) << qint64(-1) << false;
}

void MediaViewTest::falseEndTable() {
  QFETCH(qint64, position);
  QFETCH(qint64, duration);
  QFETCH(qint64, readPos);
  QFETCH(qint64, lastFalseEnd);
  QFETCH(bool, falseEnd);
  // The file size is fixed at 1000000 for the whole table: a row with 400000 read has bytes left,
  // and the one with 1000000 has none.
  QCOMPARE(mediaFalseEnd(position, duration, readPos, 1000000, lastFalseEnd), falseEnd);
}

void MediaViewTest::playedOnTable_data() {
  QTest::addColumn<qint64>("previous");
  QTest::addColumn<qint64>("position");
  QTest::addColumn<bool>("playedOn");
  QTest::newRow("the next report of playback") << qint64(4000) << qint64(4100) << true;
  // The limit itself still counts as playback: a step of exactly 1000 ms is accepted.
  QTest::newRow("a second on, at most") << qint64(4000) << qint64(5000) << true;
  // The step is 4500 ms, more than playback may advance between two reports.
  QTest::newRow("a jump forward is a seek") << qint64(1000) << qint64(5500) << false;
  QTest::newRow("back is a seek") << qint64(4000) << qint64(3900) << false;
  QTest::newRow("standing still") << qint64(4000) << qint64(4000) << false;
  QTest::newRow("no report before") << qint64(-1) << qint64(100) << false;
}

void MediaViewTest::playedOnTable() {
  QFETCH(qint64, previous);
  QFETCH(qint64, position);
  QFETCH(bool, playedOn);
  QCOMPARE(mediaPlayedOn(previous, position), playedOn);
}

void MediaViewTest::aVideoPlaysOnTheVideoPage() {
  // The first of two files, so the window must offer a next one and no previous one.
  auto view = show("clip.mp4", sessionOf({"clip.mp4", "next.mp4"}, 0));
  QTRY_VERIFY_WITH_TIMEOUT(playing(view.get()), loadTimeout);
  QCOMPARE(view->currentPage(), int(MediaView::VideoPage));
  QCOMPARE(view->windowTitle(), QString("clip.mp4"));
  // The duration can arrive after playback has begun, and the checks below depend on it.
  QTRY_VERIFY_WITH_TIMEOUT(view->durationMs() > 29000, settleTimeout);
  QVERIFY(view->positionSlider()->isEnabled());
  QVERIFY(!view->audioPage()->tap()->isActive());  // no second decode for a video
  // The rule is asked with the duration the window holds, not with 30000, so a few milliseconds
  // more or less in the encoded file do not matter.
  QCOMPARE(view->device()->bufferTarget(),
           mediaReadAheadTarget(files["clip.mp4"].size(), view->durationMs()));
  // Because the text drops fractions, 00:30 means a duration from 30000 to 30999 ms.
  QVERIFY(view->timeText().endsWith(" / 00:30"));
  QVERIFY(!view->previousButton()->isEnabled());
  QVERIFY(view->nextButton()->isEnabled());
  QTRY_COMPARE_WITH_TIMEOUT(view->bufferBar()->value(), 1000, settleTimeout);  // a small file is read whole
}

void MediaViewTest::audioShowsTheAudioPage_data() {
  QTest::addColumn<QString>("name");
  for (const char* name : {"tone.mp3", "tone.wav", "tone.flac", "tone.ogg", "tone.opus"}) QTest::newRow(name) << name;
}

void MediaViewTest::audioShowsTheAudioPage() {
  QFETCH(QString, name);
  auto view = show(name);
  QTRY_VERIFY_WITH_TIMEOUT(playing(view.get()), loadTimeout);
  // The page may change only after the player says it is playing, so it is waited for.
  QTRY_COMPARE_WITH_TIMEOUT(view->currentPage(), int(MediaView::AudioPage), settleTimeout);
  const auto labels = view->audioPage()->findChildren<QLabel*>();
  // The name may stand in any label of the page, so the test does not depend on how the page is
  // laid out.
  QVERIFY(std::any_of(labels.begin(), labels.end(), [&](QLabel* label) { return label->text() == name; }));
  // Without a session there is no file to step to in either direction.
  QVERIFY(!view->previousButton()->isEnabled());
  QVERIFY(!view->nextButton()->isEnabled());
}

void MediaViewTest::failuresShowTheMessagePage_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<quint64>("nodeId");
  QTest::addColumn<QString>("start");
  // An empty name means the row's node id is used as it is, so these two rows can ask for ids no
  // file has.
  QTest::newRow("no file") << QString() << quint64(0) << "File is not available.";
  QTest::newRow("no such node") << QString() << quint64(987654321) << "File could not be read.";
  // The sentence ends in a line break because more text may follow it; only the start is compared,
  // so the player's own words can differ.
  QTest::newRow("not media") << "bad.mp4" << quint64(0) << "Unable to play media.\n";
  QTest::newRow("an empty file") << "empty.mp4" << quint64(0) << "File is empty.";
}

void MediaViewTest::failuresShowTheMessagePage() {
  QFETCH(QString, name);
  QFETCH(quint64, nodeId);
  QFETCH(QString, start);
  MediaView view(name.isEmpty() ? nodeId : idOf(name), nullptr);
  view.show();
  QTRY_COMPARE_WITH_TIMEOUT(view.currentPage(), int(MediaView::MessagePage), loadTimeout);
  QVERIFY2(view.message().startsWith(start), qPrintable(view.message()));
  // Without a file the window carries its general title, for the id 0 as for an id that is not
  // found. A file that fails still shows its name.
  QCOMPARE(view.windowTitle(), name.isEmpty() ? QString("Media player") : name);
}

void MediaViewTest::theEndOfMediaMovesOnOrStopsAtTheLastFile() {
  auto view = show("a.mp3", sessionOf({"a.mp3", "b.mp3"}, 0));
  QTRY_VERIFY_WITH_TIMEOUT(playing(view.get()), loadTimeout);
  const quint64 second = idOf("b.mp3");
  // Nobody presses Next here: the id can change only because the first file came to its end.
  QTRY_COMPARE_WITH_TIMEOUT(view->nodeId(), second, loadTimeout);
  QTRY_VERIFY_WITH_TIMEOUT(playing(view.get()), loadTimeout);
  QVERIFY(view->previousButton()->isEnabled());
  QVERIFY(!view->nextButton()->isEnabled());
  QTRY_COMPARE_WITH_TIMEOUT(view->player()->mediaStatus(), QMediaPlayer::EndOfMedia, loadTimeout);
  // Moving on happens in the event loop, so the loop is given time in which a wrong step would
  // show before the id is checked again.
  QTest::qWait(300);
  QCOMPARE(view->nodeId(), second);
  QVERIFY(!playing(view.get()));
  QCOMPARE(view->device()->bufferLength(), qint64(0));  // given back at the end
  // The bar shows the file as read in full although the buffer behind it is empty by now.
  QCOMPARE(view->bufferBar()->value(), 1000);
}

void MediaViewTest::aFileThatEndsEarlySaysSoInsteadOfMovingOn() {
  auto view = show("cut.mp4", sessionOf({"cut.mp4", "next.mp4"}, 0));
  // Twice the load time, because the file must first load and then play up to its cut before the
  // window can judge it.
  QTRY_COMPARE_WITH_TIMEOUT(view->currentPage(), int(MediaView::MessagePage), 2 * loadTimeout);
  const QString message = view->message();
  // The tens digit is fixed and the last one left open: the cut is made in bytes, so the second it
  // falls in depends on the encoder. The stated length is exact, since it comes from the header.
  QVERIFY2(message.startsWith("The file ends at 00:0") &&
               message.endsWith(" of 00:04: the rest of its data is missing."),
           qPrintable(message));
  // Time for a wrong move to next.mp4 to happen before the id is compared.
  QTest::qWait(300);
  QCOMPARE(view->nodeId(), idOf("cut.mp4"));
  QVERIFY(!playing(view.get()));
}

void MediaViewTest::endVerdictTable_data() {
  QTest::addColumn<qint64>("start");     // the stretch's start
  QTest::addColumn<qint64>("decoded");   // decoded to, -1 none
  QTest::addColumn<bool>("readToEnd");
  QTest::addColumn<qint64>("dataEnd");   // known, -1 none
  QTest::addColumn<bool>("canPlayOn");
  QTest::addColumn<int>("verdict");
  // The verdicts are carried as int, so the table needs no registered type for the enum and a
  // failed comparison prints the two numbers.
  const int intact = int(MediaEnd::Intact), at = int(MediaEnd::EndsAt), early = int(MediaEnd::EndsEarly),
            playOn = int(MediaEnd::PlayOnFromBefore);
  // Of a 60 s file.
  QTest::newRow("played to its end") << qint64(0) << qint64(59900) << true << qint64(-1) << false << intact;
  // The limit for 60 s is 60000 - 1200 = 58800 ms. 59800 lies above it, so the file is whole
  // although only 100 ms were decoded.
  QTest::newRow("a seek near the end, played on from it") << qint64(59700) << qint64(59800) << true << qint64(-1)
                                                          << true << intact;
  // Nothing was decoded, so the start decides: 59700 is above 58800. Playing on is not tried,
  // although it is allowed.
  QTest::newRow("a seek into the last second, nothing decoded") << qint64(59700) << qint64(-1) << true << qint64(-1)
                                                                << true << intact;
  // 4000 is far below 58800 and the file was read to its last byte, so the data itself ends there.
  QTest::newRow("ran out of data at 4 s") << qint64(0) << qint64(4000) << true << qint64(-1) << false << at;
  // The same time with bytes left: the player stopped, the data did not, and the file is not
  // called damaged.
  QTest::newRow("stopped at 4 s with bytes unread") << qint64(0) << qint64(4000) << false << qint64(-1) << false
                                                    << intact;
  // The known end at 4000 is asked before playing on is considered, so the place can be named at
  // once and nothing is played twice.
  QTest::newRow("a seek past a known end") << qint64(30000) << qint64(-1) << false << qint64(4000) << true << at;
  // With no known end and a start of 30000, below 58800, the file gets one more try from before
  // the jump.
  QTest::newRow("a seek mid-file, nothing decoded") << qint64(30000) << qint64(-1) << false << qint64(-1) << true
                                                    << playOn;
  // The flag alone turns the row above into EndsEarly. It is what stops the retry from repeating.
  QTest::newRow("the same after playing on once") << qint64(30000) << qint64(-1) << false << qint64(-1) << false
                                                  << early;
  QTest::newRow("nothing decoded from the start") << qint64(0) << qint64(-1) << true << qint64(-1) << false << early;
}

void MediaViewTest::endVerdictTable() {
  QFETCH(qint64, start);
  QFETCH(qint64, decoded);
  QFETCH(bool, readToEnd);
  QFETCH(qint64, dataEnd);
  QFETCH(bool, canPlayOn);
  QFETCH(int, verdict);
  QCOMPARE(int(mediaEndVerdict(60000, start, decoded, readToEnd, dataEnd, canPlayOn)), verdict);
  // Each row is asked again without a duration. There is nothing to measure an early end against
  // then, so the answer is Intact whatever the other values are.
  QCOMPARE(int(mediaEndVerdict(0, start, decoded, readToEnd, dataEnd, canPlayOn)), int(MediaEnd::Intact));
}

void MediaViewTest::errorIsTheEndTable_data() {
  QTest::addColumn<qint64>("duration");
  QTest::addColumn<qint64>("start");    // the stretch's start
  QTest::addColumn<qint64>("decoded");  // decoded to, -1 none
  QTest::addColumn<bool>("end");
  // Of a 10 s file.
  QTest::newRow("a jump into the last second, nothing decoded") << qint64(10000) << qint64(9300) << qint64(-1) << true;
  QTest::newRow("decoded to the end") << qint64(10000) << qint64(0) << qint64(9950) << true;
  // The decoded time is used when there is one: 4000 is below 9000, so the error is a real
  // failure.
  QTest::newRow("failed mid-file after decoding") << qint64(10000) << qint64(0) << qint64(4000) << false;
  QTest::newRow("a jump mid-file, nothing decoded") << qint64(10000) << qint64(5000) << qint64(-1) << false;
  QTest::newRow("no duration: not media") << qint64(0) << qint64(0) << qint64(-1) << false;
}

void MediaViewTest::errorIsTheEndTable() {
  QFETCH(qint64, duration);
  QFETCH(qint64, start);
  QFETCH(qint64, decoded);
  QFETCH(bool, end);
  QCOMPARE(mediaErrorIsTheEnd(duration, start, decoded), end);
}

void MediaViewTest::aWholeFileMovesOnAndACutOneSaysWhereItsDataEnds_data() {
  QTest::addColumn<QString>("name");
  // Clear of the limits on purpose: 9300 lies in the last second of ten, 7500 before it, and 5500
  // behind the cut at about four but well before the end of eight.
  QTest::addColumn<qint64>("seekTo");      // after a second of play; -1: none
  QTest::addColumn<bool>("playThrough");   // played to its end first, then Play and the seek
  // The words are searched for in this string, so "at early" accepts either sentence while "at"
  // alone accepts only the one that names a time.
  QTest::addColumn<QString>("ends");       // "next", or the sentences allowed, "at" and "early"
  QTest::addColumn<QString>("reached");    // the times "at" may name, as a pattern
  QTest::addColumn<QString>("stated");     // the duration the file states
  // The player ends before the file's last bytes were read, as it does when it
  // drops the stream after a seek: the end is first taken for false.
  QTest::addColumn<bool>("endsWithBytesUnread");
  QTest::newRow("an intact FLAC seeked into its last second") << "ten.flac" << qint64(9300) << false << "next" << ""
                                                              << "" << false;
  QTest::newRow("an intact MP3 seeked into its last second") << "ten.mp3" << qint64(9300) << false << "next" << ""
                                                             << "" << false;
  QTest::newRow("an intact MP4 seeked into its last second") << "ten.mp4" << qint64(9300) << false << "next" << ""
                                                             << "" << false;
  // 7500 is below the 9000 ms limit, so this start alone does not make the file whole: the sound
  // after the jump has to be decoded up to the end.
  QTest::newRow("an intact MP3 seeked 2.5 s before its end") << "ten.mp3" << qint64(7500) << false << "next" << ""
                                                             << "" << false;
  // The pictures stop at 7 s of 10. Judged by pictures alone the file would seem to end early, so
  // the sound must count as well.
  QTest::newRow("an intact MP4 whose picture ends 3 s before its sound") << "short-picture.mp4" << qint64(-1) << false
                                                                         << "next" << "" << "" << false;
  // Eight seconds whose data stops at about four.
  QTest::newRow("a cut MP4 played through") << "cut8.mp4" << qint64(-1) << false << "at" << "00:0[2-4]" << "00:08"
                                            << false;
  // Both sentences are right here: after one second of play the window has not yet met the end of
  // the data, and whether it learns the place depends on what it can decode after the jump.
  QTest::newRow("a cut MP4 seeked past its cut") << "cut8.mp4" << qint64(5500) << false << "at early" << "00:0[2-4]"
                                                 << "00:08" << false;
  // Playing through first teaches the window where the data ends, and it must still know this
  // after the jump, so only the sentence with a time is accepted.
  QTest::newRow("a cut MP4 played through, then seeked past its cut") << "cut8.mp4" << qint64(5500) << true << "at"
                                                                      << "00:0[2-4]" << "00:08" << false;
  QTest::newRow("a cut MP4 played through to an end with bytes unread") << "cut-runs.mp4" << qint64(-1) << false
                                                                        << "at" << "00:01" << "00:03" << true;
}

void MediaViewTest::aWholeFileMovesOnAndACutOneSaysWhereItsDataEnds() {
  QFETCH(QString, name);
  QFETCH(qint64, seekTo);
  QFETCH(bool, playThrough);
  QFETCH(QString, ends);
  QFETCH(QString, reached);
  QFETCH(QString, stated);
  QFETCH(bool, endsWithBytesUnread);
  // The times of the pictures shown, in milliseconds, since playback last
  // started from the start or jumped; before the window, which feeds it.
  QList<qint64> shown;
  // next.mp4 follows each file, so moving on wrongly shows as a changed id.
  auto view = show(name, sessionOf({name, "next.mp4"}, 0));
  // The window is the context of the connection, so the handler ends with it.
  connect(view->videoWidget()->videoSink(), &QVideoSink::videoFrameChanged, view.get(),
          [&](const QVideoFrame& frame) {
            // A frame's start time is in microseconds and negative when unknown; such frames and
            // invalid ones say nothing about the time shown.
            if (frame.isValid() && frame.startTime() >= 0) shown << frame.startTime() / 1000;
          });
  QTRY_VERIFY_WITH_TIMEOUT(playing(view.get()), loadTimeout);
  const auto agree = [&] {
    // The time comes from the player, the slider from its last report: a
    // moment apart at most.
    const QString shown = view->timeText().section(" / ", 0, 0);
    // For example 00:04 is read as 4000 and a slider at 4700 agrees with it. The text drops up to
    // a second, which is part of the allowed two.
    const qint64 slider = view->positionSlider()->value();
    return qAbs(QTime::fromString(shown, "mm:ss").msecsSinceStartOfDay() - slider) < 2000;
  };
  // Presses Play and checks that playback really begins again from the start. The test macros
  // return from this lambda only: a failure in it is recorded, but the test goes on after the
  // call.
  const auto playFromTheStart = [&] {
    const bool video = name.endsWith(".mp4");
    // A fresh spy counts only the frames that come after this press.
    QSignalSpy frames(view->videoWidget()->videoSink(), &QVideoSink::videoFrameChanged);
    shown.clear();
    view->onPlayPause();
    QTRY_VERIFY_WITH_TIMEOUT(playing(view.get()) && view->player()->position() > 0, loadTimeout);
    // Under three seconds means the press began at the start of the file and did not resume at a
    // jump target such as 5500.
    QVERIFY2(view->player()->position() < 3000, qPrintable(QString::number(view->player()->position())));
    QCOMPARE(view->currentPage(), int(video ? MediaView::VideoPage : MediaView::AudioPage));
    // Several frames, because a single one could be a still picture left on screen.
    if (video) QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 5, loadTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(view->positionSlider()->value() > 0, settleTimeout);
    QVERIFY2(agree(), qPrintable(view->timeText() + " " + QString::number(view->positionSlider()->value())));
  };
  if (playThrough) {
    // Three load times: the file must load, play to its cut and perhaps be opened again before the
    // sentence appears.
    QTRY_COMPARE_WITH_TIMEOUT(view->currentPage(), int(MediaView::MessagePage), 3 * loadTimeout);
    playFromTheStart();
  }
  // It stays -1 when no picture was shown or no jump is made; the check on repeated pictures below
  // then lets each time pass.
  qint64 shownBeforeSeek = -1;
  if (seekTo >= 0) {
    // More than a second is played first, so that there is a place before the jump to play on from
    // and pictures that could wrongly come again.
    QTRY_VERIFY_WITH_TIMEOUT(view->player()->position() > 1000 && view->positionSlider()->isEnabled(), loadTimeout);
    shownBeforeSeek = shown.isEmpty() ? -1 : *std::max_element(shown.begin(), shown.end());
    // From here on the list holds only what is shown after the jump.
    shown.clear();
    view->onPositionMoved(int(seekTo));
  }
  // A file that moves on shows no sentence, so the checks below do not apply to it.
  if (ends == "next") {
    QTRY_COMPARE_WITH_TIMEOUT(view->nodeId(), idOf("next.mp4"), 3 * loadTimeout);
    return;
  }
  QTRY_COMPARE_WITH_TIMEOUT(view->currentPage(), int(MediaView::MessagePage), 3 * loadTimeout);
  const QString message = view->message();
  // The time goes in as a pattern and is captured: with 00:0[2-4] and 00:08 it matches "The file
  // ends at 00:03 of 00:08: ..." and yields 00:03. The anchors refuse further text around the
  // sentence.
  const QRegularExpression at(QStringLiteral("^The file ends at (%1) of %2: the rest of its data is missing\\.$")
                                  .arg(reached, stated));
  const QRegularExpressionMatch match = at.match(message);
  if (match.hasMatch()) {
    QVERIFY2(ends.contains("at"), qPrintable(message));
    // The time beside the slider must be the very one the sentence names.
    QCOMPARE(view->timeText(), match.captured(1) + " / " + stated);
  } else {
    QVERIFY2(ends.contains("early") && message == "The file ends early: the rest of its data is missing.",
             qPrintable(message));
    // When no place can be named, the time goes back to the start and does not stay at the jump
    // target, which was never played.
    QCOMPARE(view->timeText(), "00:00 / " + stated);
  }
  QVERIFY(agree());
  // Read before Play is pressed once more at the end, so the lines of that second pass do not
  // enter the counts.
  const QStringList log = windowLog();
  if (endsWithBytesUnread)
    QVERIFY2(!log.filter("  false end at ").isEmpty(), "the file no longer ends with bytes unread");
  // Whatever the window does after the seek (play on from before it, open the
  // file again), what was shown before it is not shown again; a picture on
  // its way before the jump may still come.
  for (const qint64 ms : shown)
    QVERIFY2(ms >= shownBeforeSeek - 500, qPrintable(QStringLiteral("%1 ms shown again after %2 ms was shown")
                                                         .arg(ms).arg(shownBeforeSeek)));
  // Played from its start with no jump: one pass, never the file again.
  if (seekTo < 0 && !playThrough) QCOMPARE(log.filter(QRegularExpression("  setSource(Device)?\\(")).size(), 1);
  // The window stays on the sentence.
  QTest::qWait(500);
  QCOMPARE(view->nodeId(), idOf(name));
  QVERIFY(!playing(view.get()));
  QCOMPARE(view->message(), message);
  // The sentence is not a dead end: Play starts the same file again.
  playFromTheStart();
}

void MediaViewTest::openMediaWithANullSessionKeepsTheSession() {
  // The middle of three entries, so both buttons are enabled and a lost session would turn them
  // off.
  auto view = show("clip.mp4", sessionOf({"clip.mp4", "next.mp4", "silent.mp4"}, 1));
  // QPointer becomes null when the object is deleted, which later shows whether the old session is
  // gone.
  QPointer<PreviewSession> session = view->previewSession();
  QVERIFY(view->previousButton()->isEnabled() && view->nextButton()->isEnabled());
  // silent.mp4 is the last of the three, yet both buttons must stay enabled: the session is not
  // only kept, its place is left at the middle entry too.
  view->openMedia(idOf("silent.mp4"), nullptr);
  QCOMPARE(view->previewSession(), session.data());
  QCOMPARE(view->nodeId(), idOf("silent.mp4"));
  QVERIFY(view->previousButton()->isEnabled() && view->nextButton()->isEnabled());
  // A new session replaces (and deletes) the old one; one entry turns stepping off.
  view->openMedia(idOf("tone.mp3"), sessionOf({"tone.mp3"}, 0));
  QVERIFY(session.isNull());
  QVERIFY(!view->previousButton()->isEnabled() && !view->nextButton()->isEnabled());
  QTRY_VERIFY_WITH_TIMEOUT(playing(view.get()), loadTimeout);
}

void MediaViewTest::volumeAndMuteSurviveANewWindow() {
  {
    // The inner block destroys the first window before the second is made, so the second can have
    // the values only from the settings.
    MediaView first(idOf("tone.mp3"), nullptr);
    first.volumeSlider()->setValue(35);
    first.muteButton()->setChecked(true);
    // The slider counts in percent and the audio output from 0 to 1, so 35 becomes 0.35.
    QCOMPARE(first.audioOutput()->volume(), 0.35f);
    QVERIFY(first.audioOutput()->isMuted());
  }
  MediaView second(idOf("tone.mp3"), nullptr);
  QCOMPARE(second.volumeSlider()->value(), 35);
  QVERIFY(second.muteButton()->isChecked());
  QVERIFY(second.audioOutput()->isMuted());
  QCOMPARE(second.audioOutput()->volume(), 0.35f);
  // On disk: the one settings file, beside the groups' keys, and no other.
  const QString file =
      QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Stowbox"), QStringLiteral("Stowbox")).fileName();
  // A separate settings object on the same path checks the keys without going through the window.
  QSettings store(file, QSettings::IniFormat);
  QCOMPARE(store.value("Media/volume").toInt(), 35);
  QCOMPARE(store.value("Media/muted").toBool(), true);
  // The folder's whole list is compared, so a second settings file written beside the first would
  // fail the test.
  QCOMPARE(QFileInfo(file).dir().entryList(QDir::Files), QStringList{"Stowbox.ini"});
}

void MediaViewTest::aNegativeDurationCountsAsZero() {
  auto view = show("clip.mp4");
  QTRY_VERIFY_WITH_TIMEOUT(playing(view.get()), loadTimeout);
  // The slider must be enabled first; otherwise the check that it is disabled after the report
  // would hold without the report doing anything.
  QTRY_VERIFY_WITH_TIMEOUT(view->positionSlider()->isEnabled(), settleTimeout);
  // The handler is called directly, because a real file cannot be relied on to report a negative
  // duration.
  MediaViewTester(view.get()).reportDuration(-5);
  QCOMPARE(view->durationMs(), qint64(0));
  QCOMPARE(view->positionSlider()->maximum(), 0);
  QVERIFY(!view->positionSlider()->isEnabled());
  QVERIFY(view->timeText().endsWith(" / 00:00"));
}

void MediaViewTest::aSentenceIsNeverCoveredByThePlayOverlay() {
  auto view = show("clip.mp4");
  QTRY_VERIFY_WITH_TIMEOUT(playing(view.get()), loadTimeout);
  MediaViewTester tester(view.get());
  // Playback (or a play on after a false end) puts the play sign up, fading.
  QTRY_VERIFY_WITH_TIMEOUT(tester.overlay()->isVisible(), settleTimeout);
  tester.showSentence(QStringLiteral("The file ends at 00:01 of 00:03: the rest of its data is missing."));
  // Checked without waiting: the overlay must be gone when the sentence is set, not once its fade
  // has run out.
  QVERIFY(!tester.overlay()->isVisible());
}

void MediaViewTest::keysSeekAndChangeTheVolume_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<qint64>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<qint64>("to");
  // The long file has more than five minutes, so 120000 - 30000 = 90000 is expected.
  QTest::newRow("Left on a 6-minute video: 30 s") << "long.mp4" << qint64(120000) << int(Qt::Key_Left) << qint64(90000);
  QTest::newRow("Right on a 6-minute video: 30 s") << "long.mp4" << qint64(120000) << int(Qt::Key_Right) << qint64(150000);
  QTest::newRow("Left on a 30 s video: 10 s") << "clip.mp4" << qint64(20000) << int(Qt::Key_Left) << qint64(10000);
  // -1 stands for the file's own duration, known only once it has loaded. 25000 + 10000 would pass
  // the 30 s end, so the step has to stop there.
  QTest::newRow("Right 5 s before the end: the end") << "clip.mp4" << qint64(25000) << int(Qt::Key_Right) << qint64(-1);
  // 3000 - 10000 is negative and must become 0.
  QTest::newRow("Left at 3 s: the start") << "clip.mp4" << qint64(3000) << int(Qt::Key_Left) << qint64(0);
}

void MediaViewTest::keysSeekAndChangeTheVolume() {
  QFETCH(QString, name);
  QFETCH(qint64, from);
  QFETCH(int, key);
  QFETCH(qint64, to);
  auto view = show(name);
  QTRY_VERIFY_WITH_TIMEOUT(playing(view.get()), loadTimeout);
  QTRY_VERIFY_WITH_TIMEOUT(view->player()->isSeekable() && view->durationMs() > 0, settleTimeout);
  // Paused, the position stands still, so what changes afterwards comes from the seek and the key
  // and not from playback.
  view->player()->pause();
  QTRY_COMPARE_WITH_TIMEOUT(view->player()->playbackState(), QMediaPlayer::PausedState, settleTimeout);
  view->player()->setPosition(from);
  // A seek may land beside the place asked for, so 1.5 s either way are accepted.
  QTRY_VERIFY_WITH_TIMEOUT(qAbs(view->player()->position() - from) < 1500, settleTimeout);
  const qint64 expected = to < 0 ? view->durationMs() : to;
  const qint64 before = view->player()->position();
  // Key events go to the active window, so it must be active before the first one is sent.
  QVERIFY(QTest::qWaitForWindowActive(view.get()));
  QTest::keyClick(view.get(), Qt::Key(key));
  // The key steps from where the seek really landed, so the expected place moves along: asked for
  // 120000 and landed at 120400, Left should reach 90400 and not 90000.
  QTRY_VERIFY2_WITH_TIMEOUT(qAbs(view->player()->position() - (expected + (before - from))) < 1500,
               qPrintable(QString::number(view->player()->position())), settleTimeout);
  // Volume keys stop at the ends.
  view->volumeSlider()->setValue(98);
  QTest::keyClick(view.get(), Qt::Key_Up);
  QCOMPARE(view->volumeSlider()->value(), 100);
  view->volumeSlider()->setValue(3);
  QTest::keyClick(view.get(), Qt::Key_Down);
  QCOMPARE(view->volumeSlider()->value(), 0);
  QCOMPARE(view->audioOutput()->volume(), 0.0f);
}

void MediaViewTest::keysToggleMuteFullScreenAndClose() {
  // The test does not wait for playback: these keys must work while the file is still loading.
  auto view = show("silent.mp4");
  QVERIFY(QTest::qWaitForWindowActive(view.get()));
  QTest::keyClick(view.get(), Qt::Key_M);
  QVERIFY(view->muteButton()->isChecked());
  QVERIFY(view->audioOutput()->isMuted());
  QTest::keyClick(view.get(), Qt::Key_M);
  QVERIFY(!view->audioOutput()->isMuted());
  QTest::keyClick(view.get(), Qt::Key_F);
  QTRY_VERIFY_WITH_TIMEOUT(view->isFullScreenState(), settleTimeout);
  // Escape has two meanings by state: in full screen it only leaves full screen, and the window
  // stays visible; pressed again it closes the window.
  QTest::keyClick(view.get(), Qt::Key_Escape);
  QTRY_VERIFY_WITH_TIMEOUT(!view->isFullScreenState(), settleTimeout);
  QVERIFY(view->isVisible());
  QTest::keyClick(view.get(), Qt::Key_Escape);
  QTRY_VERIFY_WITH_TIMEOUT(!view->isVisible(), settleTimeout);
}

void MediaViewTest::wheelNotchesChangeTheVolume_data() {
  QTest::addColumn<int>("delta");
  QTest::addColumn<int>("volume");
  QTest::newRow("one notch") << 120 << 55;
  QTest::newRow("two notches") << 240 << 60;
  // 60 / 120 is 0 whole notches, so half a notch changes nothing. The other rows show that a notch
  // is worth 5.
  QTest::newRow("half a notch") << 60 << 50;
  QTest::newRow("one notch down") << -120 << 45;
}

void MediaViewTest::wheelNotchesChangeTheVolume() {
  QFETCH(int, delta);
  QFETCH(int, volume);
  MediaView view(idOf("silent.mp4"), nullptr);
  view.show();
  // The wheel must change the volume wherever the pointer is. The position slider is the case to
  // watch: a plain slider would take the wheel and seek, so the position is compared too.
  const QList<QWidget*> targets{view.videoWidget(), view.audioPage(), view.toolbar(), view.positionSlider(), &view};
  for (QWidget* target : targets) {
    // Each target starts from 50 again, so the changes do not add up.
    view.volumeSlider()->setValue(50);
    const int position = view.positionSlider()->value();
    sendWheel(target, delta);
    QCOMPARE(view.volumeSlider()->value(), volume);
    QCOMPARE(view.positionSlider()->value(), position);
  }
}

void MediaViewTest::singleClickTogglesPlaybackDoubleClickFullScreen() {
  auto view = show("clip.mp4");
  QTRY_VERIFY_WITH_TIMEOUT(playing(view.get()), loadTimeout);
  QWidget* picture = view->videoWidget();
  // A single click pauses once the double-click time has passed.
  sendMouse(picture, QEvent::MouseButtonPress, Qt::LeftButton);
  sendMouse(picture, QEvent::MouseButtonRelease, Qt::LeftButton);
  // A running timer after the release shows that the click is held back and not acted on at once.
  QVERIFY(MediaViewTester(view.get()).clickTimer()->isActive());
  QTRY_COMPARE_WITH_TIMEOUT(view->player()->playbackState(), QMediaPlayer::PausedState, settleTimeout);
  // A double click changes full screen and leaves playback alone.
  sendMouse(picture, QEvent::MouseButtonPress, Qt::LeftButton);
  sendMouse(picture, QEvent::MouseButtonRelease, Qt::LeftButton);
  sendMouse(picture, QEvent::MouseButtonPress, Qt::LeftButton);
  sendMouse(picture, QEvent::MouseButtonDblClick, Qt::LeftButton);
  sendMouse(picture, QEvent::MouseButtonRelease, Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(view->isFullScreenState(), settleTimeout);
  // Twice the waiting time of a click: had the double click left one pending, playback would have
  // resumed by now.
  QTest::qWait(2 * MediaViewTester(view.get()).clickTimer()->interval());
  QCOMPARE(view->player()->playbackState(), QMediaPlayer::PausedState);
  // The right button does nothing.
  sendMouse(picture, QEvent::MouseButtonRelease, Qt::RightButton);
  QVERIFY(!MediaViewTester(view.get()).clickTimer()->isActive());
  // Full screen is left before the window is destroyed, so the next test starts from an ordinary
  // desktop.
  view->showNormal();
  QTRY_VERIFY_WITH_TIMEOUT(!view->isFullScreenState(), settleTimeout);
}

void MediaViewTest::theFloatingToolbarHidesAndReturns() {
  auto view = show("silent.mp4");
  MediaViewTester tester(view.get());
  QWidget* toolbar = view->toolbar();
  // In the window the bar is a child widget; in full screen it becomes a window of its own, which
  // is what lets it float and fade by its opacity.
  QVERIFY(!toolbar->isWindow());
  view->showFullScreen();
  QTRY_VERIFY_WITH_TIMEOUT(view->isFullScreenState(), settleTimeout);
  QVERIFY(toolbar->isWindow());
  // As a window that takes no focus it leaves the keys to the media window.
  QVERIFY(toolbar->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  QVERIFY(toolbar->isVisible());
  QCOMPARE(toolbar->width(), view->width() - 16);
  QVERIFY(tester.hideTimer()->isActive());
  QCOMPARE(tester.hideTimer()->interval(), 3000);
  // The delay is checked first and then shortened, so the test need not wait the full three
  // seconds.
  tester.hideTimer()->setInterval(50);
  tester.hideTimer()->start();
  QTRY_COMPARE_WITH_TIMEOUT(toolbar->windowOpacity(), 0.0, settleTimeout);
  QCOMPARE(view->videoWidget()->cursor().shape(), Qt::BlankCursor);
  // The bar is hidden by opacity only and still counts as visible, so these two checks together
  // tell fading from hiding.
  QVERIFY(toolbar->isVisible());
  // Movement brings both back.
  tester.hideTimer()->setInterval(3000);
  sendMouse(view->videoWidget(), QEvent::MouseMove, Qt::NoButton);
  QTRY_COMPARE_WITH_TIMEOUT(toolbar->windowOpacity(), 1.0, settleTimeout);
  QCOMPARE(view->videoWidget()->cursor().shape(), Qt::ArrowCursor);
  // Back to the window: the tool bar returns into the column.
  view->showNormal();
  QTRY_VERIFY_WITH_TIMEOUT(!view->isFullScreenState(), settleTimeout);
  QVERIFY(!toolbar->isWindow());
  QVERIFY(toolbar->isVisible());
  // In the window the bar must stay, so no timer may be left to hide it.
  QVERIFY(!tester.hideTimer()->isActive());
}

void MediaViewTest::valueAtPositionFollowsTheGroove_data() {
  QTest::addColumn<bool>("inverted");
  QTest::newRow("plain") << false;
  QTest::newRow("inverted") << true;
}

void MediaViewTest::valueAtPositionFollowsTheGroove() {
  QFETCH(bool, inverted);
  ClickSlider slider(Qt::Horizontal);
  slider.setRange(0, 1000);
  slider.setInvertedAppearance(inverted);
  slider.resize(300, 20);
  slider.show();
  // Inverted, the largest value lies at the left end, so the expected ends change places.
  const int low = inverted ? 1000 : 0, high = inverted ? 0 : 1000;
  // Points outside the slider, here 50 pixels to the left and far to the right, are held at the
  // ends and give no value out of range.
  QCOMPARE(slider.valueAtPosition(QPoint(-50, 10)), low);
  QCOMPARE(slider.valueAtPosition(QPoint(0, 10)), low);
  QCOMPARE(slider.valueAtPosition(QPoint(299, 10)), high);
  QCOMPARE(slider.valueAtPosition(QPoint(900, 10)), high);
  // 150 is half of the 300 pixels. Handle width and rounding allow a few steps around 500.
  QVERIFY(qAbs(slider.valueAtPosition(QPoint(150, 10)) - 500) <= 5);
  // A press jumps there and a drag follows; an empty range is a plain slider.
  QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(75, 10));
  // Compared with the slider's own answer and not with a number, because the groove's size depends
  // on the style in use.
  QCOMPARE(slider.value(), slider.valueAtPosition(QPoint(75, 10)));
  QVERIFY(slider.isSliderDown());
  QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(75, 10));
  QVERIFY(!slider.isSliderDown());
  slider.setRange(0, 0);
  QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
  // With the range 0 to 0 there is no length to divide by, and a click must leave the value at 0.
  QCOMPARE(slider.value(), 0);
}

void MediaViewTest::aResetWhileAVideoPlaysStopsAndJoins() {
  auto view = show("clip.mp4", sessionOf({"clip.mp4", "next.mp4"}, 0));
  QTRY_VERIFY_WITH_TIMEOUT(playing(view.get()), loadTimeout);
  // The reset may delete the device, and a plain pointer would then dangle; this one turns null.
  QPointer<ContainerMediaDevice> device = view->device();
  QVERIFY(device && device->readerRunning());
  stowCore->reset();
  QVERIFY(!view->device());
  // Gone or stopped are both accepted. What must not remain is a reader thread at work on a core
  // that has been reset.
  QVERIFY(!device || !device->readerRunning());
  QCOMPARE(view->player()->playbackState(), QMediaPlayer::StoppedState);
  QCOMPARE(view->currentPage(), int(MediaView::MessagePage));
  QCOMPARE(view->message(), QString("File is not available."));
  QCOMPARE(view->nodeId(), quint64(0));
  QVERIFY(!view->previewSession());
  QVERIFY(!view->previousButton()->isEnabled() && !view->nextButton()->isEnabled());
  // Without a session and without a file a step must do nothing, and the id stays 0.
  view->onNextMedia();
  QCOMPARE(view->nodeId(), quint64(0));
  // The next container's file opens and plays in the same window.
  QVERIFY(previewtest::openFixture(dir.path(), "again", {{"next.mp4", files["next.mp4"]}}));
  view->openMedia(idOf("next.mp4"), nullptr);
  QTRY_VERIFY_WITH_TIMEOUT(playing(view.get()), loadTimeout);
  QCOMPARE(view->currentPage(), int(MediaView::VideoPage));
}

void MediaViewTest::anAudioFileDrivesLevelsIntoItsVisualizer() {
  // Written before the window is made, so the audio page comes up with this visualizer.
  QSettings(QStringLiteral("Stowbox"), QStringLiteral("Stowbox")).setValue(QStringLiteral("Media/visualizer"), "vinyl");
  // Long enough that the player is still playing when the first levels come.
  const QByteArray tone = mediatest::ffmpeg(dir.path(), "long-tone.mp3", mediatest::toneArguments(20));
  QVERIFY(!tone.isEmpty());
  QVERIFY(previewtest::openFixture(dir.path(), "audio", {{"long-tone.mp3", tone}}));
  auto view = show("long-tone.mp3");
  QTRY_VERIFY_WITH_TIMEOUT(playing(view.get()), loadTimeout);
  QTRY_COMPARE_WITH_TIMEOUT(view->currentPage(), int(MediaView::AudioPage), settleTimeout);
  MediaAudioPage* page = view->audioPage();
  QVERIFY(page->chooser()->isVisible());
  // Asked by class name, which shows that the setting chose the visualizer and not merely that one
  // exists.
  QCOMPARE(QString(page->visualizer()->metaObject()->className()), QString("VinylVisualizer"));
  QVERIFY(page->tap()->isActive());
  // The end of the whole chain: the tap decodes the file and its levels reach the visualizer. The
  // first ones take time, so they are waited for.
  QTRY_VERIFY_WITH_TIMEOUT(VisualizerTester::target(page->visualizer()).mid > 0.1f, loadTimeout);

  view->onPlayPause();
  // Paused, the target must go to exactly 0, or the visualizer would keep moving to sound nobody
  // hears.
  QTRY_COMPARE_WITH_TIMEOUT(VisualizerTester::target(page->visualizer()).mid, 0.0f, settleTimeout);

  // After a reset no pick of a visualizer may start the tap on an old id.
  stowCore->reset();
  QVERIFY(!page->tap()->isActive());
  // Found by its stored id and not by its label, so the test does not depend on the text shown.
  page->chooser()->setCurrentIndex(page->chooser()->findData(QStringLiteral("scope")));
  // The choice itself is taken over, though nothing plays; only the tap must stay off.
  QCOMPARE(page->visualizerId(), QString("scope"));
  QVERIFY(!page->tap()->isActive());
  QVERIFY(!page->chooser()->isVisible());  // the message page shows
}

void MediaViewTest::theNoAnimationPageTakesThePlayersDarkColours_data() {
  QTest::addColumn<bool>("darkTheme");
  QTest::newRow("light theme") << false;
  QTest::newRow("dark theme") << true;
}

void MediaViewTest::theNoAnimationPageTakesThePlayersDarkColours() {
  QFETCH(bool, darkTheme);
  // A container of its own: the test before resets the core.
  QVERIFY(previewtest::openFixture(dir.path(), darkTheme ? "no-animation-dark" : "no-animation-light",
                                   {{"tone.mp3", files["tone.mp3"]}}));
  // Kept because the palette belongs to the whole application and would colour later tests.
  const QPalette before = QApplication::palette();
  QApplication::setPalette(Appearance::buildPalette(darkTheme));
  QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Stowbox"), QStringLiteral("Stowbox"))
      .setValue(QStringLiteral("Media/visualizer"), "none");
  auto view = show("tone.mp3");
  QTRY_COMPARE_WITH_TIMEOUT(view->currentPage(), int(MediaView::AudioPage), loadTimeout);
  MediaAudioPage* page = view->audioPage();
  // The setting "none" means no visualizer at all, and the panel with icon and name takes its
  // place.
  QVERIFY(!page->visualizer());
  QVERIFY(page->infoPanel()->isVisible());
  // Only the page is drawn into the image, before the palette is put back, so its colours are
  // those under the chosen theme.
  const QImage shot = page->grab().toImage();
  // With STOWBOX_SHOTS set (under a virtual display), the screen as it shows.
  const QString shots = qEnvironmentVariable("STOWBOX_SHOTS");
  if (!shots.isEmpty()) {
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QTest::qWait(1500);  // the play overlay has faded
    const QString file = QStringLiteral("%1/no-animation-%2.png").arg(shots, darkTheme ? "dark" : "light");
    QCOMPARE(QProcess::execute("import", {"-window", "root", file}), 0);
  }
  // Put back before the colour checks, since a failed one returns from the test at once.
  QApplication::setPalette(before);
  // The corners and the middle's edges are the tool bar's #161616, the name is drawn light.
  for (const QPoint at : {QPoint(2, 2), QPoint(shot.width() - 3, shot.height() - 3), QPoint(2, shot.height() / 2)})
    QCOMPARE(shot.pixelColor(at), QColor(0x16, 0x16, 0x16));
  const auto labels = page->infoPanel()->findChildren<QLabel*>();
  const auto name = std::find_if(labels.begin(), labels.end(), [](QLabel* label) { return label->text() == "tone.mp3"; });
  QVERIFY(name != labels.end());
  // #f0f0f0 has a lightness of 240, while the dark text of a light theme would fall far below 200.
  QVERIFY((*name)->palette().color(QPalette::WindowText).lightness() > 200);
  // Leaves a visualizer chosen again, as the setting outlives this row.
  QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Stowbox"), QStringLiteral("Stowbox"))
      .setValue(QStringLiteral("Media/visualizer"), "vinyl");
}

// Makes the application object these widgets need and runs the slots. The environment variable at
// the top is set while globals are initialised, so it is in place before that object exists.
QTEST_MAIN(MediaViewTest)
#include "MediaView_test.moc"
