// The text preview through the real window and core: a double click in the
// browser opens a text file, the file list shows a sibling, a search and a mode
// change run in the window, and a file above 100 MiB asks first: No opens
// nothing, Yes loads it with the note naming its size. Run with "--shots DIR"
// under an X display, it writes screenshots of the window (ImageMagick's import).
#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include "browser/FileIconProvider.h"
#include "browser/FileManager.h"
#include "browser/FilesModel.h"
#include "browser/TreeView.h"
#include "core/AppSettings.h"
#include "core/Application.h"
#include "platform/AvailableMemory.h"
#include "preview/CodeEdit.h"
#include "preview/OpenPreview.h"
#include "preview/PreviewGeneration.h"
#include "preview/PreviewSession.h"
#include "preview/TextView.h"
#include "preview/TextViewFixture_test.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/PreviewRun.h"
#include "window/Actions.h"
#include "window/MainWindow.h"

namespace {

// A closed view remains a top-level widget until its deferred deletion runs, so the visibility
// test is what makes a view disappear from this list at once.
QList<TextView*> textViews() {
  QList<TextView*> views;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* view = qobject_cast<TextView*>(widget); view && view->isVisible()) views << view;
  return views;
}

// The result is one byte above the threshold, the smallest size that brings up the question. Whole
// lines of 66 bytes are added while they fit, then a filler makes up the rest.
QByteArray bigText() {
  const QByteArray line = "0123456789 the quick brown fox jumps over the lazy dog 0123456789\n";
  QByteArray text;
  text.reserve(qsizetype(largePreviewThreshold) + 1);
  while (text.size() + line.size() <= qsizetype(largePreviewThreshold)) text += line;
  // The loop stops within 65 bytes of the threshold, so the filler is 1 to 66 bytes long. With a
  // threshold of 104857600, 1588751 lines give 104857566 bytes and 35 x follow.
  text += QByteArray(qsizetype(largePreviewThreshold) + 1 - text.size(), 'x');
  return text;
}

}  // namespace

class TextViewEndToEndTest : public QObject, protected PreviewRun {
  Q_OBJECT
  Actions* actions = nullptr;
  MainWindow* window = nullptr;

  // Walks the path one part at a time from the invalid root index: for "docs/a.txt" the first pass
  // finds docs, the second a.txt below it. Each level is reloaded before its rows are counted. A
  // missing part gives an invalid index, which callers can check.
  QModelIndex row(const QString& path) {
    FilesModel* model = core->filesModel().data();
    QModelIndex current;
    for (const QString& part : path.split('/')) {
      model->reloadModelPart(current);
      QModelIndex next;
      for (int r = 0; r < model->rowCount(current); ++r)
        if (model->index(r, 0, current).data().toString() == part) next = model->index(r, 0, current);
      // An invalid index also means the root, so going on with it would restart the search at the
      // top: "missing/big.txt" would then find big.txt.
      if (!next.isValid()) return {};
      current = next;
    }
    return current;
  }

  // The loop runs over a list taken before the first close, so closing does not disturb it. A
  // failed check here returns from this helper only, not from the test that called it.
  void closeViews() {
    for (TextView* view : textViews()) view->close();
    QTRY_VERIFY(textViews().isEmpty());
  }

private slots:
  // The container is first packed and saved through the core alone, then the core is reset so that
  // the window has to load the saved file itself. The tests that follow share this one window and
  // open container.
  void initTestCase() {
    startRun();
    // The tests count on this content: docs gives the file list its three rows, b.txt has "needle"
    // on its second and third lines, and big.txt lies outside docs.
    QVERIFY(textviewtest::openContainer(dir.path(), "e2e",
                                        {{"docs/a.txt", "alpha first\nneedle one\n"},
                                         {"docs/b.txt", "beta second\nneedle two\nneedle three\n"},
                                         {"docs/c.cpp", "int main() { return 0; }\n"},
                                         {"big.txt", bigText()}}));
    // Opened again, this time as the user does: through the window.
    core->reset();
    actions = new Actions;
    window = new MainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Created after the reset and before openFile, so the one finished signal waited for is that
    // of the window's own load.
    CoreSignals recorder(core);
    window->openFile(QUrl::fromLocalFile(dir.filePath("e2e.sbx")));
    QVERIFY(recorder.waitFinished(1));
    QVERIFY(recorder.finished.first().result);
    QTRY_COMPARE(core->state(), StowboxCore::Unchanged);
  }
  void cleanupTestCase() {
    closeViews();
    // Torn down in the reverse order of creation: the window, the actions, then the run that
    // startRun began.
    delete window;
    delete actions;
    endRun();
  }

  void aFileTheListASearchAndAModeChange() {
    const QModelIndex a = row("docs/a.txt");
    QVERIFY(a.isValid());
    // Emitting the signal stands in for the mouse. The next check does not wait, so the view has
    // to be open by the time the emit returns.
    emit window->fileManager()->treeView()->doubleClicked(a);
    QCOMPARE(textViews().size(), 1);
    TextView* view = textViews().first();
    QCOMPARE(view->windowTitle(), QString("a.txt"));
    QCOMPARE(view->editor()->toPlainText(), QString("alpha first\nneedle one\n"));
    // closeViews only closes the views and deletes none, so each one has to free itself.
    QVERIFY(view->testAttribute(Qt::WA_DeleteOnClose));

    QStandardItemModel* list = view->fileListModel();
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(list->index(1, 0).data().toString(), QString("b.txt"));
    // The click must reuse the same window: the checks below read the new title and text through
    // the old pointer.
    emit view->fileList()->clicked(list->index(1, 0));
    QCOMPARE(view->windowTitle(), QString("b.txt"));
    QCOMPARE(view->editor()->toPlainText(), QString("beta second\nneedle two\nneedle three\n"));

    view->openFindBar();
    QTest::keyClicks(view->findField(), "needle");
    QTest::keyClick(view->findField(), Qt::Key_Return);
    QCOMPARE(view->findStatusLabel()->text(), QString("1 of 2"));
    QTest::keyClick(view->findField(), Qt::Key_Return);
    QCOMPARE(view->findStatusLabel()->text(), QString("2 of 2"));
    // Block numbers count from 0, so block 2 is the third line, "needle three".
    QCOMPARE(view->editor()->textCursor().blockNumber(), 2);

    // Were b.txt in C++ mode already, the check after the popup would pass without the popup
    // having changed anything.
    QVERIFY(view->currentDefinition().isEmpty() || view->currentDefinition() != "C++");
    view->showSyntaxPopup();
    QVERIFY(view->syntaxPopup()->isVisible());
    // The filter is typed in lower case and still has to find "C++"; Return takes the match and
    // closes the popup.
    QTest::keyClicks(view->syntaxFilter(), "c++");
    QTest::keyClick(view->syntaxFilter(), Qt::Key_Return);
    QVERIFY(!view->syntaxPopup()->isVisible());
    QCOMPARE(view->currentDefinition(), QString("C++"));
    QVERIFY(view->syntaxButton()->text().startsWith("C++"));
    closeViews();
  }

  void aFileAbove100MiBAnsweredNoOpensNothing() {
    const QModelIndex big = row("big.txt");
    QVERIFY(big.isValid());
    // The question is modal and is asked while the emit below is still running, so the answerer
    // has to be in place before it.
    ModalAnswerer answerer(QMessageBox::No);
    emit window->fileManager()->treeView()->doubleClicked(big);
    QCOMPARE(answerer.answered(), 1);
    QVERIFY(answerer.lastText().contains("big.txt"));
    QVERIFY(textViews().isEmpty());
  }

  void aFileAbove100MiBAnsweredYesShowsTheNote() {
    const QModelIndex big = row("big.txt");
    ModalAnswerer answerer(QMessageBox::Yes);
    emit window->fileManager()->treeView()->doubleClicked(big);
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(textViews().size(), 1);
    TextView* view = textViews().first();
    QVERIFY(view->isLoaded());
    QVERIFY(view->noteLabel()->isVisible());
    // The note counts in decimal megabytes: 100 MiB and one byte are 104857601 bytes, shown as
    // 104.9 MB.
    QCOMPARE(view->noteLabel()->text(), QString("The whole file is loaded into memory: 104.9 MB."));
    // The document counts one closing paragraph separator of its own, hence the minus 1. The text
    // is ASCII with LF ends, so characters equal bytes and a shortened load would show here.
    QCOMPARE(view->editor()->document()->characterCount() - 1, qsizetype(largePreviewThreshold) + 1);
    closeViews();
  }
};

namespace {

// Holds "entry" in both cases several times, which gives the find bar shots their matches, and "("
// for the invalid expression.
const char* const shotSource =
    "// Packs the sources of a project into one container.\n"
    "#include <string>\n#include <vector>\n\n"
    "namespace shots {\n\n"
    "struct Entry {\n  std::string name;\n  unsigned long long size = 0;\n};\n\n"
    "// Sums the sizes; an empty list gives 0.\n"
    "unsigned long long total(const std::vector<Entry>& entries) {\n"
    "  unsigned long long sum = 0;\n"
    "  for (const Entry& entry : entries) sum += entry.size;\n"
    "  return sum;\n}\n\n"
    "int main() {\n  std::vector<Entry> entries{{\"readme.txt\", 42}, {\"logo.svg\", 0x400}};\n"
    "  if (total(entries) > 1000) return 1;  // too large\n  return 0;\n}\n\n}  // namespace shots\n";

// What the screenshots of decoding, bracket comments and long lines show.
QByteArray utf16Text() {
  // The lines end in CR LF, so the shot also passes through the rewriting of line ends after
  // decoding.
  const QString text = QString::fromUtf8("English text saved as UTF-16 LE with its byte-order mark.\r\n"
                                         "Deutsch: Größe, Übung. Français : déjà vu.\r\n"
                                         "Ελληνικά, Русский, 日本語.\r\n");
  // The mark is followed by "E", bytes 45 00, so the four-byte UTF-32 LE mark, which starts with
  // the same FF FE, cannot match.
  QByteArray bytes("\xFF\xFE");
  for (const QChar c : text) {
    // Low byte first, as little endian wants it: U+0395 becomes 95 03.
    bytes += char(c.unicode() & 0xFF);
    bytes += char(c.unicode() >> 8);
  }
  return bytes;
}

// The commented lines look like commands and real commands follow the closing brackets, so a
// highlighter that loses its state between lines is visible in the shot.
const char* const bracketCommentCMake =
    "cmake_minimum_required(VERSION 3.24)\n"
    "project(shots LANGUAGES CXX)\n\n"
    "#[[ A bracket comment runs over lines:\n"
    "    set(NOT_CODE ON)\n"
    "    add_executable(not_built main.cpp)\n"
    "]]\n"
    "set(SOURCES main.cpp util.cpp)  # a line comment\n"
    "add_executable(shots ${SOURCES})\n"
    "if(WIN32)\n  target_compile_definitions(shots PRIVATE \"ON_WINDOWS\")\nendif()\n";

// A single line of just over 5 MiB with its only line end at the close. NEEDLE occurs once, in the
// last object, so showing the match takes a scroll to the far right.
QByteArray longLine() {
  QByteArray line = "[";
  // Stops at the first item that reaches 5 MiB. Each item ends in a comma, which the last object
  // needs before it to keep the array well formed.
  for (int i = 0; line.size() < 5 * 1024 * 1024; ++i)
    line += "{\"id\":" + QByteArray::number(i) + ",\"name\":\"item_" + QByteArray::number(i % 977) + "\"},";
  return line + "{\"last\":\"NEEDLE\"}]\n";
}

// Keeps events flowing for at least `ms` milliseconds, so that paints and timers run before a
// picture is taken; a plain sleep would hold them up.
void settle(int ms = 300) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The call waits for the import process to end, so the caller may change or close the window right
// afterwards.
void shoot(QWidget* window, const QString& path) {
  settle();
  QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QString::number(window->winId()), path});
}

// Crops the root window, because a popup is a window of its own and a shot by window id would
// leave it out. An area of 900 by 600 at (40, 20) gives "900x600+40+20".
void shootScreen(const QRect& area, const QString& path) {
  settle();
  QProcess::execute(QStringLiteral("import"),
                    {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                     QStringLiteral("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y()),
                     path});
}

// The view deletes itself once closed, so the returned pointer must not be used after close(). A
// null session opens the file on its own.
TextView* openShown(quint64 id, PreviewSession* session) {
  auto* view = new TextView(id, session);
  view->setAttribute(Qt::WA_DeleteOnClose);
  view->move(40, 20);
  view->show();
  if (!QTest::qWaitForWindowExposed(view))
    qWarning("the text window was never exposed");
  // Moved again because a window manager may choose its own place when the window is first shown.
  view->move(40, 20);
  return view;
}

int takeShots(const QString& out) {
  auto* app = qobject_cast<Application*>(QCoreApplication::instance());
  QDir().mkpath(out);
  // Declared before the core, so it is destroyed after it: the directory outlasts the container
  // opened from it.
  QTemporaryDir dir;
  AppSettings settings;
  StowboxCore core;
  FileIconProvider icons;
  PreviewGeneration::instance();
  {
    // Stored and synced before the first view is built, so that the side panel settings are there
    // when views start.
    QSettings store(QSettings::IniFormat, QSettings::UserScope, "Stowbox", "Stowbox");
    store.setValue("TextView/sidePanelVisible", true);
    store.setValue("TextView/sidePanelWidth", 200);
    store.sync();
  }
  if (!textviewtest::openContainer(dir.path(), "shots",
                                   {{"project/pack.cpp", shotSource},
                                    {"project/README.txt", "Read me first.\n"},
                                    {"project/notes.md", "# Notes\n"},
                                    {"project/settings.json", "{ \"size\": 1 }\n"},
                                    {"project/empty.txt", QByteArray()},
                                    {"more/english-utf16.txt", utf16Text()},
                                    {"more/CMakeLists.txt", bracketCommentCMake},
                                    {"more/oneline.json", longLine()},
                                    {"big.txt", bigText()}}))
    return 1;
  // The positions are used below: 3 is pack.cpp, shown first, and 1 is empty.txt, which brings up
  // the load message.
  const QList<quint64> ids{textviewtest::idOf("project/README.txt"), textviewtest::idOf("project/empty.txt"),
                           textviewtest::idOf("project/notes.md"), textviewtest::idOf("project/pack.cpp"),
                           textviewtest::idOf("project/settings.json")};
  for (const auto& [scheme, name] : {std::pair{Application::ColorScheme::Light, "light"},
                                     std::pair{Application::ColorScheme::Dark, "dark"}}) {
    app->setColorScheme(scheme);
    settle();
    TextView* view = openShown(ids.at(3), new PreviewSession(ids, 3));
    shoot(view, out + QStringLiteral("/textview-%1.png").arg(name));
    view->findField()->setText("entry");
    view->openFindBar();
    shoot(view, out + QStringLiteral("/findbar-matches-%1.png").arg(name));
    // As plain text "(" is an ordinary search; as a regular expression it is an unclosed group,
    // which puts the find bar into its invalid state.
    view->findField()->setText("(");
    view->regexToggle()->setChecked(true);
    view->runFind();
    shoot(view, out + QStringLiteral("/findbar-invalid-%1.png").arg(name));
    view->closeFindBar();
    view->showSyntaxPopup();
    settle();
    // Read after settling, when the popup has its final place; the union covers a popup that
    // reaches beyond the window.
    const QRect popup = view->syntaxPopup()->frameGeometry();
    const QRect window = view->frameGeometry();
    shootScreen(window.united(popup), out + QStringLiteral("/syntax-popup-%1.png").arg(name));
    view->syntaxPopup()->hide();
    view->openFile(ids.at(1));
    shoot(view, out + QStringLiteral("/load-message-%1.png").arg(name));
    view->close();
    TextView* utf16 = openShown(textviewtest::idOf("more/english-utf16.txt"), nullptr);
    shoot(utf16, out + QStringLiteral("/utf16-%1.png").arg(name));
    utf16->close();
    TextView* cmake = openShown(textviewtest::idOf("more/CMakeLists.txt"), nullptr);
    shoot(cmake, out + QStringLiteral("/cmake-bracket-comment-%1.png").arg(name));
    cmake->close();
    TextView* wide = openShown(textviewtest::idOf("more/oneline.json"), nullptr);
    wide->findField()->setText("NEEDLE");
    wide->openFindBar();
    shoot(wide, out + QStringLiteral("/long-line-match-%1.png").arg(name));
    wide->close();
  }
  app->setColorScheme(Application::ColorScheme::Light);
  settle();
  // Pretends that 256 MiB are free. The big file takes about 200 MiB as UTF-16 text besides its
  // own 100 MiB of bytes, so the load is refused. The probe has to be set before the view is
  // built.
  setAvailableMemoryProbe([] { return quint64(256) << 20; });
  TextView* refused = openShown(textviewtest::idOf("big.txt"), nullptr);
  shoot(refused, out + QStringLiteral("/load-message-memory.png"));
  refused->close();
  // Back to the real figure, or the next view of the same file would be refused too.
  setAvailableMemoryProbe(nullptr);
  TextView* big = openShown(textviewtest::idOf("big.txt"), nullptr);
  shoot(big, out + QStringLiteral("/large-file-note.png"));
  big->close();
  settle();
  return 0;
}

}  // namespace

// The application object comes first, since both branches create widgets. Without a directory
// after it, "--shots" is passed on to QTest like other arguments.
int main(int argc, char** argv) {
  Application application(argc, argv);
  if (argc >= 3 && QByteArray(argv[1]) == "--shots") return takeShots(QString::fromLocal8Bit(argv[2]));
  TextViewEndToEndTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "TextViewEndToEnd_test.moc"
