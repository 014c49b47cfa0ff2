// The text view's file list reads its nodes as the core's copies: the tool tip
// gives a hard link the size of its origin, as every other size does, and the
// names are drawn by the browser's delegate, controls visible, stored as they are.
#include <QListView>
#include <QStandardItemModel>
#include <QTest>

#include <mutex>
#include <shared_mutex>

#include "browser/FileDelegate.h"
#include "core/Application.h"
#include "preview/PreviewSession.h"
#include "preview/TextView.h"
#include "preview/TextViewFixture_test.h"
#include "store/Veltra.h"
#include "testsupport/PreviewRun.h"

namespace {

const QString spoofed = QString::fromUtf8("notes\u202Etxt.exe");

}  // namespace

class TextViewSidePanelTest : public QObject, protected PreviewRun {
  Q_OBJECT

private slots:
  void initTestCase() {
    startRun();
    QVERIFY(textviewtest::openContainer(dir.path(), "panel",
                                        {{"big.txt", QByteArray(9000, 'b')}, {"small.txt", "small\n"}, {spoofed, "x\n"}}));
  }
  void cleanupTestCase() {
    endRun();
  }

  void aHardLinkShowsTheSizeOfItsOrigin() {
    const quint64 big = textviewtest::idOf("big.txt");
    const quint64 small = textviewtest::idOf("small.txt");
    QVERIFY(big != 0 && small != 0);
    orvik::Veltra* store = core->veltra();
    {
      std::unique_lock<std::shared_mutex> guard(store->access);
      store->hardLinks[small] = big;
    }
    TextView view(small, new PreviewSession({big, small}, 1));
    QStandardItemModel* model = view.fileListModel();
    const QString tip = model->index(1, 0).data(Qt::ToolTipRole).toString();
    {
      std::unique_lock<std::shared_mutex> guard(store->access);
      store->hardLinks.erase(small);
    }
    QVERIFY2(tip.startsWith("9 KB, modified "), qPrintable(tip));
    QVERIFY(model->index(0, 0).data(Qt::ToolTipRole).toString().startsWith("9 KB, modified "));
  }

  void aSpoofedNameIsStoredAsItIsAndDrawnByTheBrowserDelegate() {
    const quint64 id = textviewtest::idOf(spoofed);
    QVERIFY(id != 0);
    TextView view(id, new PreviewSession({id}, 0));
    QCOMPARE(view.fileListModel()->index(0, 0).data().toString(), spoofed);
    QVERIFY(dynamic_cast<FileDelegate*>(view.fileList()->itemDelegate()));
  }

  void aResetLeavesNoToolTip() {
    const quint64 big = textviewtest::idOf("big.txt");
    TextView view(big, nullptr);
    QVERIFY(!view.fileToolTip(big).isEmpty());
    core->reset();
    QCOMPARE(view.fileToolTip(big), QString());
  }
};

// The theme signal belongs to the application object, so it replaces the plain
// QApplication that QTEST_MAIN would make.
int main(int argc, char** argv) {
  Application application(argc, argv);
  TextViewSidePanelTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "TextViewSidePanel_test.moc"
