// Media through the real main window: a container of a video, a second video
// and a tone, made with ffmpeg at test time and opened as the user opens it; a
// double-clicked video plays straight from the container in the one media
// window, seeks by key, steps to the next video, goes full screen and back; a
// double-clicked tone goes to the same window and shows its panel; closing the
// window lets the next media file make a new one. Playback writes nothing to
// the temporary or working directories.
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <algorithm>

#include "browser/FileManager.h"
#include "browser/TreeView.h"
#include "core/StowboxCore.h"
#include "preview/MediaAudioPage.h"
#include "preview/MediaFixtures_test.h"
#include "preview/MediaView.h"
#include "preview/MediaViewInstance.h"
#include "preview/PreviewSession.h"
#include "preview/TextViewFixture_test.h"
#include "testsupport/CoreSignals.h"
#include "testsupport/PreviewRun.h"
#include "window/Actions.h"
#include "window/MainWindow.h"

namespace {

// Before the application object: the FFmpeg back end of this Qt crashes
// without an audio device.
const bool backendChosen = (qputenv("QT_MEDIA_BACKEND", "gstreamer"), true);

constexpr int loadTimeout = 30000;

bool playing(MediaView* view) { return view->player()->playbackState() == QMediaPlayer::PlayingState; }

QStringList filesBelow(const QString& dir) {
  QStringList files;
  QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  return files;
}

}  // namespace

class MediaEndToEndTest : public QObject, protected PreviewRun {
  Q_OBJECT
  Actions* actions = nullptr;
  MainWindow* window = nullptr;

  // Double-clicks the row of `name` among the rows the browser shows, as the
  // mouse does it; false when there is no such row.
  bool doubleClick(const QString& name) {
    TreeView* tree = window->fileManager()->treeView();
    QAbstractItemModel* model = tree->model();
    const QModelIndex root = tree->rootIndex();
    for (int r = 0; r < model->rowCount(root); ++r) {
      const QModelIndex cell = model->index(r, 0, root);
      if (cell.data().toString() != name) continue;
      tree->scrollTo(cell);
      const QRect rect = tree->visualRect(cell);
      if (!rect.isValid()) return false;
      // A real double click: the first click's press and release come first.
      QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
      QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
      QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
      return true;
    }
    return false;
  }

private slots:
  void initTestCase() {
    if (!mediatest::haveFfmpeg()) QSKIP("ffmpeg is not installed");
    mediatest::keepPluginRegistry();
    startRun();
    const QString made = dir.filePath("made");
    QDir().mkpath(made);
    using namespace mediatest;
    QMap<QString, QByteArray> files;
    files["media/clip.mp4"] = ffmpeg(made, "clip.mp4", videoArguments(30, true));
    files["media/next.mp4"] = ffmpeg(made, "next.mp4", videoArguments(2, true));
    files["media/tone.mp3"] = ffmpeg(made, "tone.mp3", toneArguments(2));
    for (auto it = files.begin(); it != files.end(); ++it) QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
    QVERIFY(textviewtest::openContainer(dir.path(), "media", files));
    core->reset();
    actions = new Actions;
    window = new MainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    CoreSignals recorder(core);
    window->openFile(QUrl::fromLocalFile(dir.filePath("media.sbx")));
    QVERIFY(recorder.waitFinished(1));
    QVERIFY(recorder.finished.first().result);
    QTRY_COMPARE(core->state(), StowboxCore::Unchanged);
    QVERIFY(doubleClick("media"));
    QTRY_COMPARE(window->fileManager()->rootIndex().data().toString(), QString("media"));
  }
  void cleanupTestCase() {
    if (mediaViewInstance) delete mediaViewInstance;
    delete window;
    delete actions;
    endRun();
  }

  void aVideoPlaysSeeksStepsGoesFullScreenAndHandsOverToATone() {
    const QString temporary = QDir::tempPath();
    const QStringList before = filesBelow(temporary);
    const QString working = QDir::currentPath();
    const QStringList workingBefore = filesBelow(working);

    QVERIFY(!mediaViewInstance);
    QVERIFY(doubleClick("clip.mp4"));
    QTRY_VERIFY(mediaViewInstance);
    QPointer<MediaView> view = mediaViewInstance;
    QVERIFY(view->isVisible());
    QVERIFY(view->testAttribute(Qt::WA_DeleteOnClose));
    QTRY_VERIFY_WITH_TIMEOUT(playing(view), loadTimeout);
    QCOMPARE(view->currentPage(), int(MediaView::VideoPage));
    QCOMPARE(view->windowTitle(), QString("clip.mp4"));
    QCOMPARE(view->nodeId(), textviewtest::idOf("media/clip.mp4"));
    QTRY_VERIFY(view->durationMs() > 29000 && view->player()->isSeekable());
    // The tone is left out of a video's session.
    QVERIFY(!view->previousButton()->isEnabled());
    QVERIFY(view->nextButton()->isEnabled());

    // Right on a 30 s video seeks 10 s on.
    QVERIFY(QTest::qWaitForWindowActive(view));
    const qint64 from = view->player()->position();
    QTest::keyClick(view, Qt::Key_Right);
    QTRY_VERIFY2(view->player()->position() >= from + 8000, qPrintable(QString::number(view->player()->position())));

    QTest::mouseClick(view->nextButton(), Qt::LeftButton);
    QTRY_COMPARE(view->nodeId(), textviewtest::idOf("media/next.mp4"));
    QTRY_VERIFY_WITH_TIMEOUT(playing(view), loadTimeout);
    QCOMPARE(view->windowTitle(), QString("next.mp4"));
    QVERIFY(view->previousButton()->isEnabled());

    QTest::keyClick(view, Qt::Key_F);
    QTRY_VERIFY(view->isFullScreenState());
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isFullScreenState());
    QVERIFY(view->isVisible());

    // A second media file goes to the window already open.
    QVERIFY(doubleClick("tone.mp3"));
    QCOMPARE(mediaViewInstance, view.data());
    QTRY_COMPARE(view->nodeId(), textviewtest::idOf("media/tone.mp3"));
    QTRY_VERIFY_WITH_TIMEOUT(playing(view), loadTimeout);
    QTRY_COMPARE(view->currentPage(), int(MediaView::AudioPage));
    const auto labels = view->audioPage()->findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* label) { return label->text() == "tone.mp3"; }));
    QVERIFY(!view->nextButton()->isEnabled());  // the only audio file

    // Nothing but the media log was written while playing.
    QStringList created;
    for (const QString& file : filesBelow(temporary))
      if (!before.contains(file)) created << file;
    for (const QString& file : filesBelow(working))
      if (!workingBefore.contains(file)) created << file;
    created.removeIf([](const QString& file) { return file.endsWith("gst-registry.bin"); });
    QVERIFY2(created.isEmpty(), qPrintable(created.join(", ")));

    view->close();
    QTRY_VERIFY(view.isNull());
    QVERIFY(!mediaViewInstance);
    QVERIFY(doubleClick("next.mp4"));
    QTRY_VERIFY(mediaViewInstance);
    QVERIFY(mediaViewInstance != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(playing(mediaViewInstance), loadTimeout);
    QCOMPARE(mediaViewInstance->windowTitle(), QString("next.mp4"));
    mediaViewInstance->close();
    QTRY_VERIFY(!mediaViewInstance);
  }
};

QTEST_MAIN(MediaEndToEndTest)
#include "MediaEndToEnd_test.moc"
