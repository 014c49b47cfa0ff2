// Previews through the real main window: a container opened as the user opens
// it, rows double-clicked with the mouse in its browser; the right viewer opens
// on the right file and shows its content; an image window steps to the next
// image, zooms and copies it; a container opened after it leaves the window with
// what it shows and nothing to step to.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "browser/FileManager.h"
#include "browser/TreeView.h"
#include "core/StowboxCore.h"
#include "preview/CodeEdit.h"
#include "preview/ImageView.h"
#include "preview/OpenWithDialog.h"
#include "preview/TextView.h"
#include "preview/TextViewFixture_test.h"
#include "testsupport/CoreSignals.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/PreviewRun.h"
#include "window/Actions.h"
#include "window/MainWindow.h"

namespace {

// Windows open and load on a loaded CI machine much later than on a desk.
constexpr int kSlow = 30000;

QImage picture(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

QByteArray png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

template <typename View>
QList<View*> shown() {
  QList<View*> views;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* view = qobject_cast<View*>(widget); view && view->isVisible()) views << view;
  return views;
}

void closeAll() {
  for (ImageView* view : shown<ImageView>()) view->close();
  for (TextView* view : shown<TextView>()) view->close();
  QTRY_VERIFY_WITH_TIMEOUT(shown<ImageView>().isEmpty() && shown<TextView>().isEmpty(), kSlow);
}

}  // namespace

class PreviewEndToEndTest : public QObject, protected PreviewRun {
  Q_OBJECT
  Actions* actions = nullptr;
  MainWindow* window = nullptr;

  bool openThroughTheWindow(const QString& name) {
    CoreSignals recorder(core);
    window->openFile(QUrl::fromLocalFile(dir.filePath(name + ".sbx")));
    return recorder.waitFinished(1) && recorder.finished.first().result &&
           QTest::qWaitFor([this] { return core->state() == StowboxCore::Unchanged; });
  }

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

  // The names of the rows the browser shows, in their order.
  QStringList rowNames() const {
    TreeView* tree = window->fileManager()->treeView();
    QStringList names;
    for (int r = 0; r < tree->model()->rowCount(tree->rootIndex()); ++r)
      names << tree->model()->index(r, 0, tree->rootIndex()).data().toString();
    return names;
  }

private slots:
  void initTestCase() {
    startRun();
    QVERIFY(textviewtest::openContainer(dir.path(), "first",
                                        {{"docs/a.png", png(picture(40, 30, Qt::red))},
                                         {"docs/notes.txt", "first line\nsecond line\n"},
                                         {"docs/data.qqq", "of no kind the viewers know\n"},
                                         {"docs/b.png", png(picture(64, 48, Qt::green))},
                                         {"docs/c.png", png(picture(20, 10, Qt::blue))},
                                         {"top.txt", "at the top\n"}}));
    QVERIFY(textviewtest::openContainer(dir.path(), "second",
                                        {{"docs/a.png", png(picture(300, 200, Qt::magenta))},
                                         {"docs/notes.txt", "another container\n"},
                                         {"docs/b.png", png(picture(301, 201, Qt::cyan))},
                                         {"docs/c.png", png(picture(302, 202, Qt::yellow))},
                                         {"top.txt", "another top\n"}}));
    core->reset();
    actions = new Actions;
    window = new MainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(openThroughTheWindow("first"));
  }
  void cleanupTestCase() {
    closeAll();
    delete window;
    delete actions;
    endRun();
  }
  void cleanup() { closeAll(); }

  void aDoubleClickedRowOpensItsFile_data() {
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("imageSize");  // invalid for text
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("text");
    QTest::newRow("a text at the top level") << "" << "top.txt" << QSize() << QColor() << "at the top\n";
    QTest::newRow("an image in a directory") << "docs" << "b.png" << QSize(64, 48) << QColor(Qt::green) << QString();
    QTest::newRow("a text beside images") << "docs" << "notes.txt" << QSize() << QColor() << "first line\nsecond line\n";
  }
  void aDoubleClickedRowOpensItsFile() {
    QFETCH(QString, directory);
    QFETCH(QString, name);
    QFETCH(QSize, imageSize);
    QFETCH(QColor, colour);
    QFETCH(QString, text);
    // The rows run top level first; a directory is entered with the mouse.
    FileManager* browser = window->fileManager();
    if (directory.isEmpty()) {
      QVERIFY(!browser->rootIndex().isValid());
    } else if (browser->rootIndex().data().toString() != directory) {
      QVERIFY(doubleClick(directory));
      QTRY_COMPARE_WITH_TIMEOUT(browser->rootIndex().data().toString(), directory, kSlow);
    }
    QVERIFY(doubleClick(name));
    if (imageSize.isValid()) {
      QTRY_COMPARE_WITH_TIMEOUT(shown<ImageView>().size(), 1, kSlow);
      QVERIFY(shown<TextView>().isEmpty());
      ImageView* view = shown<ImageView>().first();
      QCOMPARE(view->windowTitle(), name);
      QCOMPARE(view->pixmap().size(), imageSize);
      QCOMPARE(view->pixmap().toImage().pixelColor(imageSize.width() / 2, imageSize.height() / 2), colour);
      QVERIFY(view->testAttribute(Qt::WA_DeleteOnClose));
    } else {
      QTRY_COMPARE_WITH_TIMEOUT(shown<TextView>().size(), 1, kSlow);
      QVERIFY(shown<ImageView>().isEmpty());
      TextView* view = shown<TextView>().first();
      QCOMPARE(view->windowTitle(), name);
      QCOMPARE(view->editor()->toPlainText(), text);
    }
  }

  // A row clicked once and, after a pause longer than a double click, double-
  // clicked: the double click's first press lands on a selected row, the rename
  // gesture. Whether the viewer opens at once or the "Open with" chooser runs
  // while that gesture's wait would end, no name editor is left behind, and what
  // the user types in the window afterwards renames nothing.
  void aDoubleClickAfterAPauseLeavesNoEditorAndTypingRenamesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("chooser");
    QTest::newRow("a text opens at once") << "notes.txt" << false;
    QTest::newRow("a file of no known kind asks first") << "data.qqq" << true;
  }
  void aDoubleClickAfterAPauseLeavesNoEditorAndTypingRenamesNothing() {
    QFETCH(QString, name);
    QFETCH(bool, chooser);
    FileManager* browser = window->fileManager();
    if (browser->rootIndex().data().toString() != QLatin1String("docs")) {
      QVERIFY(!browser->rootIndex().isValid());
      QVERIFY(doubleClick(QStringLiteral("docs")));
      QTRY_COMPARE_WITH_TIMEOUT(browser->rootIndex().data().toString(), QString("docs"), kSlow);
    }
    TreeView* tree = browser->treeView();
    const QStringList before = rowNames();
    QVERIFY(before.contains(name));
    const QModelIndex cell = tree->model()->index(int(before.indexOf(name)), 0, tree->rootIndex());
    tree->scrollTo(cell);
    const int interval = QApplication::doubleClickInterval();
    // The user reads the chooser for longer than a double click takes, then
    // cancels it.
    QElapsedTimer reading;
    int choosers = 0;
    ModalAnswerer answerer([&](QWidget* modal) {
      auto* dialog = qobject_cast<OpenWithDialog*>(modal);
      if (!dialog) {
        modal->close();
        return;
      }
      if (!reading.isValid()) {
        ++choosers;
        reading.start();
      }
      if (reading.elapsed() > interval + 200) dialog->reject();
    });
    // Through the window, as the system delivers clicks, so that the toolkit
    // itself makes the double click of the second pair of presses. The first
    // click selects the row (an earlier row may have left it selected, and a
    // click on a selected row is the rename gesture).
    QWindow* handle = window->windowHandle();
    const QPoint point = tree->viewport()->mapTo(window, tree->visualRect(cell).center());
    tree->clearSelection();
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, point);
    QVERIFY(tree->selectionModel()->isRowSelected(cell.row(), cell.parent()));
    QTest::qWait(interval + 100);
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, point);
    if (chooser) {
      QCOMPARE(choosers, 1);
      QVERIFY(shown<TextView>().isEmpty());
    } else {
      QTRY_COMPARE_WITH_TIMEOUT(shown<TextView>().size(), 1, kSlow);
      QCOMPARE(shown<TextView>().first()->windowTitle(), name);
    }
    QTest::qWait(interval + 200);
    QVERIFY(!tree->viewport()->findChild<QLineEdit*>());

    // Back in the window, the user types and presses Enter.
    closeAll();
    window->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), kSlow);
    QWidget* typed = QApplication::focusWidget() ? QApplication::focusWidget() : tree;
    QTest::keyClicks(typed, QStringLiteral("renamed"));
    QTest::keyClick(typed, Qt::Key_Return);
    QTest::qWait(200);  // a rename's relayed steps, had one begun
    QCOMPARE(rowNames(), before);
    QCOMPARE(core->state(), StowboxCore::Unchanged);
  }

  // Runs last: it opens the second container through the window.
  void anImageStepsZoomsCopiesAndGoesStaleWithTheNextContainer() {
    FileManager* browser = window->fileManager();
    if (browser->rootIndex().data().toString() != QLatin1String("docs")) {
      QVERIFY(!browser->rootIndex().isValid());
      QVERIFY(doubleClick(QStringLiteral("docs")));
      QTRY_COMPARE_WITH_TIMEOUT(browser->rootIndex().data().toString(), QString("docs"), kSlow);
    }
    QVERIFY(doubleClick(QStringLiteral("b.png")));
    QTRY_COMPARE_WITH_TIMEOUT(shown<ImageView>().size(), 1, kSlow);
    ImageView* view = shown<ImageView>().first();
    // The session holds the three images in row order, the text left out.
    QVERIFY(view->previousButton()->isEnabled());
    QVERIFY(view->nextButton()->isEnabled());
    QTest::mouseClick(view->nextButton(), Qt::LeftButton);
    QCOMPARE(view->windowTitle(), QString("c.png"));
    QCOMPARE(view->pixmap().size(), QSize(20, 10));
    QVERIFY(!view->nextButton()->isEnabled());

    // A small image is fitted at the largest zoom; from actual size it zooms in.
    QCOMPARE(view->zoom(), ImageView::maxZoom);
    view->onZoomActual();
    QCOMPARE(view->zoom(), 1.0);
    QVERIFY(!view->fitToWindow());
    view->onZoomIn();
    QVERIFY(view->zoom() > 1.0);

    QGuiApplication::clipboard()->clear();
    QScopedPointer<QAction> copy(view->makeCopyAction(nullptr));
    QVERIFY(copy->isEnabled());
    copy->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(20, 10));  // the full image, not the zoomed view
    QCOMPARE(copied.pixelColor(10, 5), QColor(Qt::blue));

    // The second container reuses the ids of the first.
    const quint64 shownId = view->nodeId();
    {
      ModalAnswerer answerer(QMessageBox::Yes);
      QVERIFY(openThroughTheWindow(QStringLiteral("second")));
    }
    QCOMPARE(textviewtest::idOf(QStringLiteral("docs/c.png")), shownId);
    QCOMPARE(shown<ImageView>().size(), 1);
    QVERIFY(!view->previousButton()->isEnabled());
    QVERIFY(!view->nextButton()->isEnabled());
    view->onPreviousImage();
    QCOMPARE(view->windowTitle(), QString("c.png"));
    QCOMPARE(view->pixmap().size(), QSize(20, 10));  // what is shown stays
    QCOMPARE(view->pixmap().toImage().pixelColor(10, 5), QColor(Qt::blue));
  }
};

QTEST_MAIN(PreviewEndToEndTest)
#include "PreviewEndToEnd_test.moc"
