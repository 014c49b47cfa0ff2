// The text preview through the real window and core: a double click in the
// browser opens a text file, the file list shows a sibling, a search and a mode
// change run in the window, and a file above 100 MiB asks first: No opens
// nothing, Yes loads it with the note naming its size.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include "browser/FileManager.h"
#include "browser/FilesModel.h"
#include "browser/TreeView.h"
#include "core/AppSettings.h"
#include "preview/CodeEdit.h"
#include "preview/OpenPreview.h"
#include "preview/PreviewGeneration.h"
#include "preview/TextView.h"
#include "preview/TextViewFixture_test.h"
#include "testsupport/ModalAnswerer.h"
#include "window/MainWindow.h"

namespace {

QList<TextView*> textViews() {
  QList<TextView*> views;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* view = qobject_cast<TextView*>(widget); view && view->isVisible()) views << view;
  return views;
}

QByteArray bigText() {
  const QByteArray line = "0123456789 the quick brown fox jumps over the lazy dog 0123456789\n";
  QByteArray text;
  text.reserve(qsizetype(largePreviewThreshold) + 1);
  while (text.size() + line.size() <= qsizetype(largePreviewThreshold)) text += line;
  text += QByteArray(qsizetype(largePreviewThreshold) + 1 - text.size(), 'x');
  return text;
}

}  // namespace

class TextViewEndToEndTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  StowboxCore* core = nullptr;
  AppSettings* settings = nullptr;
  MainWindow* window = nullptr;

  QModelIndex row(const QString& path) {
    FilesModel* model = core->filesModel().data();
    QModelIndex current;
    for (const QString& part : path.split('/')) {
      model->reloadModelPart(current);
      QModelIndex next;
      for (int r = 0; r < model->rowCount(current); ++r)
        if (model->index(r, 0, current).data().toString() == part) next = model->index(r, 0, current);
      if (!next.isValid()) return {};
      current = next;
    }
    return current;
  }

  void closeViews() {
    for (TextView* view : textViews()) view->close();
    QTRY_VERIFY(textViews().isEmpty());
  }

private slots:
  void initTestCase() {
    settings = new AppSettings();
    core = new StowboxCore();
    PreviewGeneration::instance();
    QVERIFY(textviewtest::openContainer(dir.path(), "e2e",
                                        {{"docs/a.txt", "alpha first\nneedle one\n"},
                                         {"docs/b.txt", "beta second\nneedle two\nneedle three\n"},
                                         {"docs/c.cpp", "int main() { return 0; }\n"},
                                         {"big.txt", bigText()}}));
    window = new MainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
  }
  void cleanupTestCase() {
    closeViews();
    delete window;
    delete core;
    delete settings;
  }

  void aFileTheListASearchAndAModeChange() {
    const QModelIndex a = row("docs/a.txt");
    QVERIFY(a.isValid());
    emit window->fileManager()->treeView()->doubleClicked(a);
    QCOMPARE(textViews().size(), 1);
    TextView* view = textViews().first();
    QCOMPARE(view->windowTitle(), QString("a.txt"));
    QCOMPARE(view->editor()->toPlainText(), QString("alpha first\nneedle one\n"));
    QVERIFY(view->testAttribute(Qt::WA_DeleteOnClose));

    QStandardItemModel* list = view->fileListModel();
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(list->index(1, 0).data().toString(), QString("b.txt"));
    emit view->fileList()->clicked(list->index(1, 0));
    QCOMPARE(view->windowTitle(), QString("b.txt"));
    QCOMPARE(view->editor()->toPlainText(), QString("beta second\nneedle two\nneedle three\n"));

    view->openFindBar();
    QTest::keyClicks(view->findField(), "needle");
    QTest::keyClick(view->findField(), Qt::Key_Return);
    QCOMPARE(view->findStatusLabel()->text(), QString("1 of 2"));
    QTest::keyClick(view->findField(), Qt::Key_Return);
    QCOMPARE(view->findStatusLabel()->text(), QString("2 of 2"));
    QCOMPARE(view->editor()->textCursor().blockNumber(), 2);

    QVERIFY(view->currentDefinition().isEmpty() || view->currentDefinition() != "C++");
    view->showSyntaxPopup();
    QVERIFY(view->syntaxPopup()->isVisible());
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
    QCOMPARE(view->noteLabel()->text(), QString("The whole file is loaded into memory: 104.9 MB."));
    QCOMPARE(view->editor()->document()->characterCount() - 1, qsizetype(largePreviewThreshold) + 1);
    closeViews();
  }
};

QTEST_MAIN(TextViewEndToEndTest)
#include "TextViewEndToEnd_test.moc"
