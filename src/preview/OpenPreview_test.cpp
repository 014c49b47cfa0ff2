// The dispatcher and the preview session: classification, sessions of sibling rows,
// the large-file threshold with its memory factors, the chooser, and cascading.
// Viewers are recording stand-ins registered as factories.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

#include "browser/ItemFile.h"
#include "core/UiHelpers.h"
#include "preview/CascadeWindow.h"
#include "preview/CodeEdit.h"
#include "preview/CreatePreviewSession.h"
#include "preview/OpenPreview.h"
#include "preview/PreviewFixture_test.h"
#include "preview/PreviewGeneration.h"
#include "preview/PreviewSession.h"
#include "preview/TextMemoryCost.h"
#include "testsupport/ModalAnswerer.h"

// Runs the dispatcher on real item rows and checks what arrives at the viewer factories. At the
// start the factories of all three kinds are replaced by recorders that add to one shared list and
// return no window; the list is emptied before each data row. Boxes and dialogs block inside the
// call under test, so a ModalAnswerer with the answering callback is set up before that call.
// Cascading is tested apart from this, with two empty widget classes that differ only in their
// class.
class CascadeProbe : public QWidget {
  Q_OBJECT
};
class OtherProbe : public QWidget {
  Q_OBJECT
};

namespace {

struct Opened {
  PreviewKind kind;
  quint64 id;
  // -1 stands for no session at all, which keeps it apart from an empty session's 0.
  int count;
};

QList<Opened> opened;

void recordFactories() {
  for (PreviewKind kind : {PreviewKind::Text, PreviewKind::Image, PreviewKind::Media}) {
    // The kind is captured by value: the loop variable is gone by the time a factory is called.
    setPreviewFactory(kind, [kind](quint64 id, PreviewSession* session) -> QWidget* {
      opened.append({kind, id, session ? session->count() : -1});
      // The factory owns the session, so the recorder frees it, after its count was read.
      delete session;
      // Null is a valid answer that makes openPreview skip showing a window.
      return nullptr;
    });
  }
}

// The parent row or the model takes ownership of the new item, so callers use the returned pointer
// but must not delete it.
ItemFile* fileRow(QStandardItemModel& model, QStandardItem* parent, const QString& name, quint64 id,
                  ItemFile::Type type = ItemFile::File) {
  auto* item = new ItemFile(type, name);
  item->setNode(id);
  if (parent)
    parent->appendRow(item);
  else
    model.appendRow(item);
  return item;
}

}  // namespace

class OpenPreviewTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  StowboxCore* core = nullptr;

private slots:
  void initTestCase() {
    core = new StowboxCore();
    PreviewGeneration::instance();
    recordFactories();
  }
  void cleanupTestCase() { delete core; }
  void init() { opened.clear(); }

  void classifiesByTheSuffix_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    // Checked beside the preview kind because it is finer: video and audio are both Media there
    // but differ here.
    QTest::addColumn<int>("fileKind");
    QTest::newRow("upper-case image") << "Photo.JPG" << int(PreviewKind::Image) << int(FileKind::Image);
    QTest::newRow("upper-case text") << "notes.TXT" << int(PreviewKind::Text) << int(FileKind::Text);
    QTest::newRow("svg is text") << "logo.svg" << int(PreviewKind::Text) << int(FileKind::Text);
    QTest::newRow("video") << "clip.mkv" << int(PreviewKind::Media) << int(FileKind::Video);
    QTest::newRow("audio") << "song.mp3" << int(PreviewKind::Media) << int(FileKind::Audio);
    // Only "gz" is looked at; the "tar" before it has no effect.
    QTest::newRow("last suffix only") << "archive.tar.gz" << int(PreviewKind::None) << int(FileKind::None);
    QTest::newRow("no dot") << "Makefile" << int(PreviewKind::None) << int(FileKind::None);
    QTest::newRow("no dot either") << "README" << int(PreviewKind::None) << int(FileKind::None);
    QTest::newRow("dot file") << ".gitignore" << int(PreviewKind::Text) << int(FileKind::Text);
    // The word counts only behind a dot: "Makefile" above gives None, "build.makefile" gives Text.
    QTest::newRow("set entry as suffix") << "build.makefile" << int(PreviewKind::Text) << int(FileKind::Text);
  }
  void classifiesByTheSuffix() {
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(int, fileKind);
    QCOMPARE(int(classifyPreviewName(name)), kind);
    QCOMPARE(int(fileKindOf(name)), fileKind);
  }

  void sessionsMoveWithinTheirList() {
    PreviewSession empty({}, 0);
    QCOMPARE(empty.count(), 0);
    QCOMPARE(empty.currentId(), quint64(0));
    QVERIFY(!empty.hasNext() && !empty.hasPrevious() && !empty.next() && !empty.previous());
    // A start past the end (5) and one before the beginning (-1) both fall back to index 0.
    for (int start : {5, -1}) QCOMPARE(PreviewSession({7, 8, 9}, start).currentIndex(), 0);
    PreviewSession session({7, 0, 9}, 2);
    QVERIFY(!session.next());
    QCOMPARE(session.currentId(), quint64(9));
    // An id of 0 does stand at index 1, yet looking it up finds nothing, since 0 is also what a
    // session returns for no file.
    QCOMPARE(session.indexOf(0), -1);
    QCOMPARE(session.indexOf(9), 2);
    // Index 3 is one past the last of three entries: reading it gives 0, and moving to it is
    // refused below.
    QCOMPARE(session.idAt(3), quint64(0));
    QVERIFY(!session.setCurrentIndex(3));
    QVERIFY(session.setCurrentIndex(0));
    QVERIFY(!session.previous());
  }

  void aSessionHoldsTheSameKindSiblingsInRowOrder_data() {
    QTest::addColumn<bool>("topLevel");
    QTest::newRow("in a directory") << false;
    QTest::newRow("at the top level") << true;
  }
  void aSessionHoldsTheSameKindSiblingsInRowOrder() {
    QFETCH(bool, topLevel);
    QStandardItemModel model;
    // For the top level the parent stays null and the rows go straight into the model. Such rows
    // have no parent item through which their siblings could be found, so this case needs its own
    // run.
    QStandardItem* parent = topLevel ? nullptr : fileRow(model, nullptr, "pictures", 1, ItemFile::Directory);
    fileRow(model, parent, "a.png", 10);
    fileRow(model, parent, "notes.txt", 11);
    ItemFile* b = fileRow(model, parent, "b.png", 12);
    fileRow(model, parent, "sub", 13, ItemFile::Directory);
    // Its name has an image suffix, so only its type keeps it out of the session.
    fileRow(model, parent, "link.png", 14, ItemFile::Link);
    fileRow(model, parent, "c.JPG", 15);
    QScopedPointer<PreviewSession> session(createPreviewSession(b));
    QVERIFY(session);
    // Ids 10, 12 and 15 remain: the text file, the directory and the link drop out. The clicked
    // row, 12, is the second of them, hence the current index 1.
    QCOMPARE(session->count(), 3);
    QCOMPARE(session->idAt(0), quint64(10));
    QCOMPARE(session->idAt(1), quint64(12));
    QCOMPARE(session->idAt(2), quint64(15));
    QCOMPARE(session->currentIndex(), 1);
  }

  void audioAndVideoAreApartAndUnknownFilesHaveNoSession() {
    QStandardItemModel model;
    ItemFile* song = fileRow(model, nullptr, "song.mp3", 20);
    fileRow(model, nullptr, "clip.mp4", 21);
    fileRow(model, nullptr, "tune.flac", 22);
    QScopedPointer<PreviewSession> session(createPreviewSession(song));
    // The songs 20 and 22 without the video 21, although one viewer kind serves both: a session
    // goes by the finer file kind.
    QCOMPARE(session->count(), 2);
    QCOMPARE(session->idAt(1), quint64(22));
    ItemFile* odd = fileRow(model, nullptr, "data.bin", 23);
    QVERIFY(!createPreviewSession(odd));
    // An item in no model has no siblings to search, and its session holds just itself.
    ItemFile alone(ItemFile::File, "x.png");
    alone.setNode(30);
    QScopedPointer<PreviewSession> single(createPreviewSession(&alone));
    QCOMPARE(single->count(), 1);
    QCOMPARE(single->currentId(), quint64(30));
  }

  void asksBeforeLargeTextAndImagesOnly_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("memory");
    QTest::newRow("text at the threshold") << "at.txt" << false << "";
    // A text of one line, which the view holds as blocks of one piece each.
    QTest::newRow("text one byte above")
        << "above.txt" << true
        << formatSize(textMemoryCost(largePreviewThreshold + 1, largePreviewThreshold / CodeEdit::longLinePiece + 1, true));
    // Twice the size: 104857601 * 2 = 209715202 bytes, shown in millions as 209.7 MB.
    QTest::newRow("image one byte above") << "above.png" << true << "209.7 MB";
    QTest::newRow("media never") << "above.mp4" << false << "";
  }
  void asksBeforeLargeTextAndImagesOnly() {
    QFETCH(QString, name);
    QFETCH(bool, asks);
    QFETCH(QString, memory);
    // This function runs once for each data row, but the fixture's four files of about 100 MB are
    // built once and used by all rows. After a failure the flag stays false, so the next row tries
    // again.
    static bool ready = false;
    if (!ready) {
      // There is no line break in these bytes, so each text file is one single line.
      const QByteArray at(qsizetype(largePreviewThreshold), '\0');
      const QByteArray above = at + '\0';
      ready = previewtest::openFixture(dir.path(), "large",
                                       {{"at.txt", at}, {"above.txt", above}, {"above.png", above}, {"above.mp4", above}});
      QVERIFY(ready);
    }
    QStandardItemModel model;
    // The row carries the id of the stored file because openPreview asks the core for the size by
    // node id, not by name.
    ItemFile* item = fileRow(model, nullptr, name, previewtest::topLevelId(name));
    QVERIFY(item->node() != 0);

    // No comes first, then Yes. Rows that don't ask must open the file both times.
    for (bool agree : {false, true}) {
      opened.clear();
      QString informative;
      int boxes = 0;
      ModalAnswerer answer([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ++boxes;
        // Read before the click: the box lives inside confirmLargeFile and is gone once that
        // returns.
        informative = box->informativeText();
        box->button(agree ? QMessageBox::Yes : QMessageBox::No)->click();
      });
      openPreview(item, nullptr);
      QCOMPARE(boxes, asks ? 1 : 0);
      // Only a declined question opens nothing: "above.txt" gives 0 after No and 1 after Yes,
      // "at.txt" gives 1 in both rounds.
      QCOMPARE(opened.size(), asks && !agree ? 0 : 1);
      if (asks) QCOMPARE(informative, QString("Opening it takes at least %1 of memory. Continue?").arg(memory));
      // The wait cursor set after a Yes must be taken back even though the recorder returned no
      // window.
      QVERIFY(QApplication::overrideCursor() == nullptr);
    }
  }

  void theLargeFileBoxNamesTheMemoryAndTakesNamesAsPlainText() {
    ItemFile item(ItemFile::File, "<img src=\"/dev/zero\">.txt");
    QString text;
    QString informative;
    // Starts with a value the box must not have, so the check below fails if the callback never
    // ran.
    Qt::TextFormat format = Qt::RichText;
    ModalAnswerer answer([&](QWidget* widget) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      text = box->text();
      informative = box->informativeText();
      format = box->textFormat();
      box->button(QMessageBox::No)->click();
    });
    // The memory is shown as passed in, not computed by the box: 4 * 104857601 = 419430404 bytes
    // reads as 419.4 MB.
    QVERIFY(!confirmLargeFile(&item, largePreviewThreshold + 1, 4 * (largePreviewThreshold + 1), nullptr));
    QCOMPARE(format, Qt::PlainText);
    QVERIFY(text.startsWith("The file <img src=\"/dev/zero\">.txt is large: 104.9 MB."));
    QCOMPARE(informative, QString("Opening it takes at least 419.4 MB of memory. Continue?"));
  }

  void theChooserDecidesForUnknownExtensions_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    QTest::newRow("text") << "option2" << int(PreviewKind::Text);
    QTest::newRow("image") << "option3" << int(PreviewKind::Image);
    QTest::newRow("media") << "option4" << int(PreviewKind::Media);
    // A kind of -1 marks the row in which no factory may be called.
    QTest::newRow("cancel") << "" << -1;
  }
  void theChooserDecidesForUnknownExtensions() {
    QFETCH(QString, button);
    QFETCH(int, kind);
    ItemFile item(ItemFile::File, "archive.tar.gz");  // no node: no size to ask about
    QString shownName;
    ModalAnswerer answer([&](QWidget* widget) {
      auto* dialog = qobject_cast<QDialog*>(widget);
      // A failure here leaves only the callback, not the test function around it.
      QVERIFY(dialog);
      auto* label = dialog->findChild<QLabel*>("fileName");
      shownName = label ? label->text() : QString();
      // Rejecting ends the dialog with 0, which the dispatcher turns into None.
      if (button.isEmpty())
        dialog->reject();
      else
        dialog->findChild<QPushButton*>(button)->click();
    });
    openPreview(&item, nullptr);
    QCOMPARE(shownName, QString("archive.tar.gz"));
    QCOMPARE(opened.size(), kind < 0 ? 0 : 1);
    if (kind >= 0) {
      QCOMPARE(int(opened.first().kind), kind);
      QCOMPARE(opened.first().count, -1);  // no session for an extension in no set
    }
  }

  void directoriesAndLinksOpenNothing() {
    for (ItemFile::Type type : {ItemFile::Directory, ItemFile::Link, ItemFile::Size}) {
      // The image suffix would be enough to open a viewer, so it is the type alone that stops
      // these rows.
      ItemFile item(type, "x.png");
      openPreview(&item, nullptr);
    }
    openPreview(nullptr, nullptr);
    QVERIFY(opened.isEmpty());
  }

  void cascadesOverOtherVisibleWindowsOfTheSameClass() {
    QList<QWidget*> windows;
    // Visible but of another class, and below one of the same class but hidden: neither may count,
    // so the first window must stay where it is.
    OtherProbe other;
    other.show();
    CascadeProbe hidden;
    hidden.hide();
    for (int i = 0; i < 7; ++i) {
      auto* window = new CascadeProbe;
      window->move(100, 100);
      // Read back instead of taken as (100, 100), so the comparison rests on where the window
      // really is.
      const QPoint before = window->pos();
      cascadeWindow(window);
      // Each visible window of the class adds 32 pixels, up to five of them: i = 1 gives 32, i = 5
      // gives 160, and i = 6 stays at 160.
      const int step = 32 * qMin(i, 5);
      QCOMPARE(window->pos(), before + QPoint(step, step));
      // Shown only after its own cascade, so that it counts for the windows that follow.
      window->show();
      windows << window;
    }
    // A null window must be accepted without a crash.
    cascadeWindow(nullptr);
    qDeleteAll(windows);
  }
};

QTEST_MAIN(OpenPreviewTest)
#include "OpenPreview_test.moc"
