// The audio page: the stored visualizer id, the chooser's entries, place and
// visibility, pausing, mouse events through the visualizer, the first-signal
// log line, and when the audio tap runs (a file without video and a visualizer).

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "core/StowboxCore.h"
#include "preview/AudioLevelsAnalyzer.h"
#include "preview/AudioTap.h"
#include "preview/AudioTapFixture_test.h"
#include "preview/MediaAudioPage.h"
#include "preview/MediaViewLog.h"
#include "preview/PreviewFixture_test.h"
#include "preview/Visualizer.h"
#include "preview/VisualizerScope.h"

// Reads what a visualizer was last given straight from its fields, so the tests need not judge
// painted pixels.
class VisualizerTester {
public:
    static AudioLevels target(AudioVisualizer* v) { return v->_target; }
    static QList<float> waveform(ScopeVisualizer* s) { return s->_waveform; }
};

namespace {

// Runs during static initialisation, before QTEST_MAIN creates the application, so the backend is
// chosen before any multimedia object exists. initTestCase checks the result.
const bool gstreamerBackend = qputenv("QT_MEDIA_BACKEND", "gstreamer");

// Must name the same store as the page, or the tests would set and read values the page never
// sees.
QSettings mediaSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Stowbox"), QStringLiteral("Stowbox"));
}

// A null id removes the key, which stands for a first run; an empty but non-null one would be
// stored as a value. sync() writes the change out at once.
void storeVisualizer(const QString& id) {
    QSettings settings = mediaSettings();
    if (id.isNull()) settings.remove("Media/visualizer");
    else settings.setValue("Media/visualizer", id);
    settings.sync();
}

// Counts over the whole log, which may hold lines from earlier tests, so a test that needs an
// exact number compares with a count taken beforehand. A log that cannot be opened counts as 0.
int logCount(const QString& text) {
    QFile file(mediaLogPath());
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return int(QString::fromUtf8(file.readAll()).count(text));
}

// One mono block of 1024 float samples, 4 bytes each, hence 4096. At 48000 Hz a 1000 Hz wave takes
// 48 samples, so the block holds about 21 full waves. QByteArray copies the samples, so the local
// list may go.
QAudioBuffer loudSine() {
    QList<float> samples(1024);
    for (int i = 0; i < 1024; ++i) samples[i] = float(std::sin(2 * 3.14159265 * 1000 * i / 48000.0));
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Float);
    format.setChannelCount(1);
    format.setSampleRate(48000);
    return QAudioBuffer(QByteArray(reinterpret_cast<const char*>(samples.constData()), 4096), format);
}

}  // namespace

class MediaAudioPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theStoredIdChoosesTheVisualizer_data();
    void theStoredIdChoosesTheVisualizer();
    void anUnknownIdIsKeptUntilAnotherEntryIsPicked();
    void pickingTheCurrentEntryDoesNothing();
    void theChooserSitsSixteenPixelsFromTheTopRightWhileThePageShows();
    void aPauseFreezesTheVisualizerAtZeroLevels();
    void clicksOnTheVisualizerReachThePage();
    void theFirstSignalIsLoggedOncePerPage();
    void theTapRunsOnlyForAudioWithAVisualizer();
    void theNameIsPlainText();

private:
    StowboxCore* core = nullptr;
    QTemporaryDir dir;
    quint64 sineId = 0;
};

// The id can be looked up only once the fixture is open. A failed check here makes Qt Test skip
// the test functions.
void MediaAudioPageTest::initTestCase() {
    QVERIFY(gstreamerBackend);
    core = new StowboxCore();
    const QByteArray sine = audiotest::sineMp3(dir.filePath("sine.mp3"), 1000, 3);
    QVERIFY(!sine.isEmpty());
    QVERIFY(previewtest::openFixture(dir.path(), "page", {{"sine.mp3", sine}}));
    sineId = previewtest::topLevelId("sine.mp3");
}

// Runs before the test object is destroyed, so the core goes before the temporary directory is
// removed.
void MediaAudioPageTest::cleanupTestCase() { delete core; }

void MediaAudioPageTest::theStoredIdChoosesTheVisualizer_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("entry");
    // The null QString makes storeVisualizer drop the key, which tests the constructor's default.
    QTest::newRow("nothing stored: vinyl") << QString() << "VinylVisualizer" << "Vinyl";
    QTest::newRow("none") << "none" << "" << "No animation";
    QTest::newRow("scope") << "scope" << "ScopeVisualizer" << "Oscilloscope";
}

void MediaAudioPageTest::theStoredIdChoosesTheVisualizer() {
    QFETCH(QString, stored);
    QFETCH(QString, className);
    QFETCH(QString, entry);
    storeVisualizer(stored);
    AudioLevelsAnalyzer analyzer;
    MediaAudioPage page(&analyzer, QColor(Qt::cyan));
    QCOMPARE(page.chooser()->count(), 5);
    QCOMPARE(page.chooser()->currentText(), entry);
    QCOMPARE(page.visualizer() ? QString(page.visualizer()->metaObject()->className()) : QString(), className);
    // The page is not shown here, so isVisible() would be false for both cases; isVisibleTo tells
    // whether the panel itself was hidden.
    QCOMPARE(page.infoPanel()->isVisibleTo(&page), className.isEmpty());
    // With nothing stored, the constructor itself writes "vinyl" back.
    QCOMPARE(mediaSettings().value("Media/visualizer").toString(), stored.isNull() ? "vinyl" : stored);
    if (className.isEmpty()) QVERIFY(logCount("audio visualizer: none (placeholder)") >= 1);
}

void MediaAudioPageTest::anUnknownIdIsKeptUntilAnotherEntryIsPicked() {
    storeVisualizer("foo");
    AudioLevelsAnalyzer analyzer;
    MediaAudioPage page(&analyzer, QColor(Qt::cyan));
    QVERIFY(!page.visualizer());
    QVERIFY(page.infoPanel()->isVisibleTo(&page));
    // No entry matches "foo", so the chooser keeps index 0, where filling it left it.
    QCOMPARE(page.chooser()->currentIndex(), 0);
    QCOMPARE(mediaSettings().value("Media/visualizer").toString(), "foo");
    // Goes through index 2 first: index 0 is already current, so setting it now would signal
    // nothing and "foo" would stay.
    page.chooser()->setCurrentIndex(2);
    QCOMPARE(page.visualizerId(), "radial");
    page.chooser()->setCurrentIndex(0);
    QCOMPARE(page.visualizerId(), "vinyl");
    QCOMPARE(QString(page.visualizer()->metaObject()->className()), "VinylVisualizer");
    QCOMPARE(mediaSettings().value("Media/visualizer").toString(), "vinyl");
}

void MediaAudioPageTest::pickingTheCurrentEntryDoesNothing() {
    storeVisualizer("particles");
    AudioLevelsAnalyzer analyzer;
    MediaAudioPage page(&analyzer, QColor(Qt::cyan));
    AudioVisualizer* before = page.visualizer();
    const int lines = logCount("audio visualizer: particles");
    // Emitted by hand because setCurrentIndex(1) is silent when 1 is already current. This reaches
    // the handler's own comparison of ids.
    emit page.chooser()->currentIndexChanged(1);
    // A replaced visualizer would still be alive, waiting for deleteLater, so a new one could not
    // have the same address.
    QCOMPARE(page.visualizer(), before);
    QCOMPARE(logCount("audio visualizer: particles"), lines);
}

void MediaAudioPageTest::theChooserSitsSixteenPixelsFromTheTopRightWhileThePageShows() {
    storeVisualizer("vinyl");
    AudioLevelsAnalyzer analyzer;
    MediaAudioPage page(&analyzer, QColor(Qt::cyan));
    page.resize(640, 400);
    page.show();
    page.updateComboVisibility(true);
    QVERIFY(page.chooser()->isVisible());
    const QRect chooser = page.chooser()->geometry();
    QCOMPARE(chooser.top(), 16);
    // QRect::right() is the last pixel inside, one less than left plus width. On a page 640 wide
    // it should be 623, and 640 - 623 - 1 = 16.
    QCOMPARE(page.width() - chooser.right() - 1, 16);
    page.resize(800, 500);
    QCOMPARE(page.width() - page.chooser()->geometry().right() - 1, 16);
    page.updateComboVisibility(false);  // a video or a message shows
    QVERIFY(!page.chooser()->isVisible());
}

void MediaAudioPageTest::aPauseFreezesTheVisualizerAtZeroLevels() {
    storeVisualizer("scope");
    AudioLevelsAnalyzer analyzer;
    // Called directly, so the levels are ready without an event loop or a running tap.
    analyzer.onAudioBuffer(loudSine());
    MediaAudioPage page(&analyzer, QColor(Qt::cyan));
    auto* scope = qobject_cast<ScopeVisualizer*>(page.visualizer());
    QVERIFY(scope);
    page.onPlaybackStateChanged(true);
    // Does by hand what the timer would do, so the check needs no waiting.
    page.pushLevels();
    QVERIFY(VisualizerTester::target(scope).mid > 0.3f);
    QCOMPARE(VisualizerTester::waveform(scope).size(), 1024);

    page.onPlaybackStateChanged(false);
    QCOMPARE(VisualizerTester::target(scope).mid, 0.0f);
    QVERIFY(VisualizerTester::waveform(scope).isEmpty());
    // Gives the analyzer fresh non-zero levels, so a timer still running would show up: 50 ms
    // leaves room for about three ticks.
    analyzer.onAudioBuffer(loudSine());
    QTest::qWait(50);  // the feed timer is stopped: nothing arrives
    QCOMPARE(VisualizerTester::target(scope).mid, 0.0f);

    // Resuming needs no new buffer: the next tick reads the levels the analyzer already holds.
    page.onPlaybackStateChanged(true);
    QTRY_VERIFY(VisualizerTester::target(scope).mid > 0.3f);
}

void MediaAudioPageTest::clicksOnTheVisualizerReachThePage() {
    storeVisualizer("radial");
    AudioLevelsAnalyzer analyzer;
    MediaAudioPage page(&analyzer, QColor(Qt::cyan));
    page.resize(400, 300);
    page.show();
    // The layout must have given the visualizer its place before childAt means anything.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(page.visualizer()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The window's filter sees the page's double click and goes full screen.
    QCOMPARE(page.childAt(200, 200), nullptr);
}

void MediaAudioPageTest::theFirstSignalIsLoggedOncePerPage() {
    storeVisualizer("particles");
    const int before = logCount("audio levels: first signal peak=");
    AudioLevelsAnalyzer analyzer;
    MediaAudioPage page(&analyzer, QColor(Qt::cyan));
    // No buffer has reached the analyzer yet, so the peak stays under the 0.02 threshold.
    page.pushLevels();
    QCOMPARE(logCount("audio levels: first signal peak="), before);
    analyzer.onAudioBuffer(loudSine());
    page.pushLevels();
    page.pushLevels();
    page.setFile(0, "next.mp3");  // a new file, the same page
    analyzer.onAudioBuffer(loudSine());
    page.pushLevels();
    // Three pushes with a loud signal, one of them after a new file, add a single line.
    QCOMPARE(logCount("audio levels: first signal peak="), before + 1);
}

// Walks the tap through each condition in updateTap: the file's kind, the visualizer and a fresh
// load, then a reset of the core.
void MediaAudioPageTest::theTapRunsOnlyForAudioWithAVisualizer() {
    storeVisualizer("vinyl");
    AudioLevelsAnalyzer analyzer;
    MediaAudioPage page(&analyzer, QColor(Qt::cyan));
    qint64 position = 0;
    page.setPositionSource([&] { return position; });
    page.setFile(sineId, "sine.mp3");
    QVERIFY(!page.tap()->isActive());  // not known to be audio yet
    page.setAudioOnly(false);          // a video
    QVERIFY(!page.tap()->isActive());
    page.setAudioOnly(true);
    QVERIFY(page.tap()->isActive());
    page.onPlaybackStateChanged(true);
    // Only the tap feeds this analyzer, so a waveform proves that decoded audio made it through
    // the queued connection. The long limit leaves time for real decoding.
    QTRY_VERIFY_WITH_TIMEOUT(analyzer.waveform().size() > 0, 20000);

    page.setVisualizer("none");
    QVERIFY(!page.tap()->isActive());
    // Starts again without another setAudioOnly, because the page still remembers that the file is
    // audio only.
    page.setVisualizer("scope");
    QVERIFY(page.tap()->isActive());
    page.setFile(sineId, "sine.mp3");  // every load stops it
    QVERIFY(!page.tap()->isActive());
    page.setAudioOnly(true);
    QVERIFY(page.tap()->isActive());
    // Nothing here tells the page about the reset, so the tap has to stop without its help.
    core->reset();
    QVERIFY(!page.tap()->isActive());
}

// The name holds an image tag and no invisible controls, so the label must show it unchanged. The
// tap stays off because setAudioOnly is not called.
void MediaAudioPageTest::theNameIsPlainText() {
    AudioLevelsAnalyzer analyzer;
    MediaAudioPage page(&analyzer, QColor(Qt::cyan));
    page.setFile(7, "<img src=\"/etc/x.png\">.mp3");
    // The name label is created after the icon label, so it comes last among the panel's children.
    const QLabel* name = page.infoPanel()->findChildren<QLabel*>().last();
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(name->text(), "<img src=\"/etc/x.png\">.mp3");
}

// The class with Q_OBJECT lives in this source file, so its generated moc code has to be included
// after it.
QTEST_MAIN(MediaAudioPageTest)
#include "MediaAudioPage_test.moc"
