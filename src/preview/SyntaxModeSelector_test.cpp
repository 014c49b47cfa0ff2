// The syntax mode popup of the text view: the rows and their order, headers that
// cannot be picked, filtering, keyboard movement at both ends, applying a mode,
// the elided button text and the popup's place near the screen's edges.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include "preview/CodeEdit.h"
#include "preview/SyntaxModeSelector.h"
#include "preview/TextView.h"
#include "preview/TextViewFixture_test.h"
#include "testsupport/PreviewRun.h"

namespace {

// Each row carries its definition name under Qt::UserRole (empty for plain text), its keyword list
// under UserRole + 1 and this header flag under UserRole + 2. The tests read these roles by
// number, so they must change together with the code that fills the list.
constexpr int headerRole = Qt::UserRole + 2;

// A row that never had the flag set yields an invalid QVariant, which reads as false, so only
// headers need to carry it.
bool isHeaderRow(const QListWidgetItem* row) { return row->data(headerRole).toBool(); }

// Returns the definition names in list order, not the displayed texts. Plain text has an empty
// name, so when its row is visible the result starts with an empty string and the first real
// definition is at index 1.
QStringList visibleNames(const QListWidget* list) {
  QStringList names;
  for (int i = 0; i < list->count(); ++i) {
    const QListWidgetItem* row = list->item(i);
    if (!row->isHidden() && !isHeaderRow(row)) names << row->data(Qt::UserRole).toString();
  }
  return names;
}

int visibleHeaders(const QListWidget* list) {
  int headers = 0;
  for (int i = 0; i < list->count(); ++i)
    if (!list->item(i)->isHidden() && isHeaderRow(list->item(i))) ++headers;
  return headers;
}

// Gives every definition name one very long translation.
class LongNames : public QTranslator {
public:
  // Only "C++" in the language context gets the long text. For everything else the null string
  // makes Qt fall back to the source text.
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QByteArray(context) == "syntax::Language" && QByteArray(source) == "C++")
      return QStringLiteral("A very long translated language name that cannot fit the button");
    return QString();
  }
  // No translation file is loaded, so the base class would report itself empty, and Qt sends no
  // LanguageChange event for an empty translator.
  bool isEmpty() const override { return false; }
};

}  // namespace

class SyntaxModeSelectorTest : public QObject, protected PreviewRun {
  Q_OBJECT
  quint64 textId = 0;
  // Both ids stay 0 until initTestCase has filled the container and looked the files up by name.
  quint64 codeId = 0;

private slots:
  void initTestCase() {
    startRun();
    // The two files cover both starting points: plain.txt opens without a definition, main.cpp
    // with a detected one. If this check fails, Qt Test runs none of the test functions.
    QVERIFY(textviewtest::openContainer(dir.path(), "syntax",
                                        {{"plain.txt", "just text\n"}, {"main.cpp", "int main() {}\n"}}));
    textId = textviewtest::idOf("plain.txt");
    codeId = textviewtest::idOf("main.cpp");
  }
  void cleanupTestCase() {
    endRun();
  }

  void plainTextComesFirstAndHeadersCannotBePicked() {
    TextView view(textId, nullptr);
    QListWidget* list = view.syntaxList();
    QVERIFY(list->count() > 2);
    QCOMPARE(list->item(0)->text(), QString("Plain Text"));
    // The empty name is what stands for no highlighting; the other tests compare it with an empty
    // currentDefinition().
    QCOMPARE(list->item(0)->data(Qt::UserRole).toString(), QString());
    QCOMPARE(list->item(0)->data(Qt::UserRole + 1).toStringList(), (QStringList{"plain", "text", "txt", "none"}));
    QVERIFY(isHeaderRow(list->item(1)));

    int definitions = 0;
    QString lastSection;
    for (int i = 1; i < list->count(); ++i) {
      QListWidgetItem* row = list->item(i);
      if (isHeaderRow(row)) {
        QVERIFY(!(row->flags() & Qt::ItemIsSelectable));
        QCOMPARE(row->font().weight(), QFont::Bold);
        // Two headers in a row with the same title would mean that one section had been split.
        QVERIFY(row->text() != lastSection);
        lastSection = row->text();
        // Calling this directly bypasses the item flags, so it shows that applying a header is
        // refused in itself. The view starts on plain text, so any name taken from a header would
        // show up in the next check.
        view.applySyntaxItem(row);
        QVERIFY(view.currentDefinition().isEmpty());
      } else {
        QVERIFY(row->flags() & Qt::ItemIsSelectable);
        ++definitions;
      }
    }
    // The expected count comes from the repository itself, so adding or removing a definition does
    // not break the test; invalid and hidden ones must have no row.
    int expected = 0;
    for (const syntax::Definition& definition : syntaxRepository().definitions())
      if (definition.isValid() && !definition.isHidden()) ++expected;
    QCOMPARE(definitions, expected);
  }

  void filtering_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("headers");
    QTest::addColumn<bool>("plainVisible");
    QTest::addColumn<bool>("emptyLabel");
    QTest::newRow("txt keeps plain text and every definition naming it") << "txt" << false << true << false;
    QTest::newRow("TXT ignores case") << "TXT" << false << true << false;
    QTest::newRow("blanks only behave like no query") << "   " << true << true << false;
    QTest::newRow("no match shows its label") << "zzqqxx" << false << false << true;
  }
  void filtering() {
    QFETCH(QString, query);
    QFETCH(bool, headers);
    QFETCH(bool, plainVisible);
    QFETCH(bool, emptyLabel);
    TextView view(textId, nullptr);
    view.show();
    // isVisible() is true only when the ancestors are shown too, so the label and list checks need
    // a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.showSyntaxPopup();
    view.syntaxFilter()->setText(query);
    QListWidget* list = view.syntaxList();
    QCOMPARE(visibleHeaders(list) > 0, headers);
    QCOMPARE(!list->item(0)->isHidden(), plainVisible);
    QCOMPARE(view.syntaxEmptyLabel()->isVisible(), emptyLabel);
    QCOMPARE(list->isVisible(), !emptyLabel);

    // The expected visibility is worked out again for each row: its text or one of its keywords
    // contains the trimmed query, in either case. "TXT" therefore finds a row through the keyword
    // "txt". Row 0 is left out because the plainVisible column covers it.
    const QString trimmed = query.trimmed();
    for (int i = 1; i < list->count(); ++i) {
      const QListWidgetItem* row = list->item(i);
      if (isHeaderRow(row)) continue;
      bool matches = trimmed.isEmpty() || row->text().contains(trimmed, Qt::CaseInsensitive);
      for (const QString& keyword : row->data(Qt::UserRole + 1).toStringList())
        matches = matches || keyword.contains(trimmed, Qt::CaseInsensitive);
      QCOMPARE(!row->isHidden(), matches);
    }
    // Without a match there must be no current row left over from before, or Return would apply a
    // mode the user cannot see.
    if (emptyLabel) {
      QVERIFY(!list->currentItem());
      QTest::keyClick(view.syntaxFilter(), Qt::Key_Return);
      QVERIFY(view.currentDefinition().isEmpty());
    } else {
      QVERIFY(list->currentItem());
      QVERIFY(!isHeaderRow(list->currentItem()));
    }
    // With nothing to filter by, the current row is the view's own mode, which for plain.txt is
    // the first row.
    if (trimmed.isEmpty()) QCOMPARE(list->currentItem(), list->item(0));
  }

  void theDetectedModeIsCurrentWhenThePopupOpens() {
    TextView view(codeId, nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Without this check a failed detection would pass unnoticed, since the empty name equals that
    // of the plain text row.
    QVERIFY(!view.currentDefinition().isEmpty());
    view.showSyntaxPopup();
    QVERIFY(view.syntaxPopup()->isVisible());
    QCOMPARE(view.syntaxList()->currentItem()->data(Qt::UserRole).toString(), view.currentDefinition());
  }

  void upAndDownStopAtBothEnds() {
    TextView view(textId, nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.showSyntaxPopup();
    QListWidget* list = view.syntaxList();
    const QStringList visible = visibleNames(list);

    // With no current row, Up enters the list at its last row and Down at its first. From there a
    // further step in the same direction stays put instead of wrapping. The keys go to the filter
    // field, which passes them on to the list.
    list->setCurrentItem(nullptr);
    QTest::keyClick(view.syntaxFilter(), Qt::Key_Up);
    QCOMPARE(list->currentItem()->data(Qt::UserRole).toString(), visible.last());
    QTest::keyClick(view.syntaxFilter(), Qt::Key_Down);
    QCOMPARE(list->currentItem()->data(Qt::UserRole).toString(), visible.last());

    list->setCurrentItem(nullptr);
    QTest::keyClick(view.syntaxFilter(), Qt::Key_Down);
    QCOMPARE(list->currentRow(), 0);
    QTest::keyClick(view.syntaxFilter(), Qt::Key_Up);
    QCOMPARE(list->currentRow(), 0);
    QTest::keyClick(view.syntaxFilter(), Qt::Key_Down);  // over the first header
    // Row 1 is a header, so one step down from row 0 must land beyond it. visible holds no
    // headers, which makes index 1 the first definition.
    QCOMPARE(list->currentItem()->data(Qt::UserRole).toString(), visible.at(1));
    QVERIFY(list->currentRow() > 1);

    QTest::keyClick(view.syntaxFilter(), Qt::Key_Return);
    QVERIFY(!view.syntaxPopup()->isVisible());
    QCOMPARE(view.currentDefinition(), visible.at(1));
  }

  void clickingADefinitionAppliesItAndClosesThePopup() {
    TextView view(textId, nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.showSyntaxPopup();
    QListWidget* list = view.syntaxList();
    QListWidgetItem* header = list->item(1);
    // Emitting the signal stands in for a mouse click, so the test does not depend on row geometry
    // or scrolling.
    emit list->itemClicked(header);
    QVERIFY(view.syntaxPopup()->isVisible());
    QListWidgetItem* row = list->item(2);
    emit list->itemClicked(row);
    QVERIFY(!view.syntaxPopup()->isVisible());
    QCOMPARE(view.currentDefinition(), row->data(Qt::UserRole).toString());
    // The name the view reports and the definition the highlighter really uses are separate, so
    // both are checked.
    QCOMPARE(view.editor()->highlighter()->definition().name(), view.currentDefinition());
    QCOMPARE(view.syntaxButton()->toolTip(), QString("Syntax highlighting: %1").arg(row->text()));
    QCOMPARE(view.syntaxButton()->text(), row->text() + QString::fromUtf8("  ▾"));
  }

  void aLongNameIsElidedTo220Pixels() {
    LongNames translator;
    // The translator is needed only while the constructor detects C++ and sets the button text; it
    // is removed before the checks so that the other tests see the plain names.
    QCoreApplication::installTranslator(&translator);
    TextView view(codeId, nullptr);
    QCoreApplication::removeTranslator(&translator);
    const QString label = QStringLiteral("A very long translated language name that cannot fit the button");
    const QString text = view.syntaxButton()->text();
    QCOMPARE(view.syntaxButton()->toolTip(), QString("Syntax highlighting: %1").arg(label));
    QVERIFY(text != label + QString::fromUtf8("  ▾"));
    // The ellipsis comes last, so the arrow is cut off along with the end of the name. The tooltip
    // still holds the full name.
    QVERIFY(text.endsWith(QChar(0x2026)));
    QVERIFY(view.syntaxButton()->fontMetrics().horizontalAdvance(text) <= 220);
  }

  void aModeIsNotCarriedToTheNextFile() {
    TextView view(codeId, nullptr);
    view.setDefinitionByName(QString());
    QVERIFY(view.currentDefinition().isEmpty());
    QCOMPARE(view.syntaxButton()->text(), QString::fromUtf8("Plain Text  ▾"));
    // An unknown name leaves the view on plain text rather than failing.
    view.setDefinitionByName("no such language");
    QVERIFY(view.currentDefinition().isEmpty());
    // Loading the same file again takes the place of moving to the next one: the mode chosen by
    // hand gives way to the detected one.
    view.loadCurrentFile();
    QCOMPARE(view.currentDefinition(), view.detectedDefinition());
  }

  void placement_data() {
    QTest::addColumn<QPoint>("above");
    QTest::addColumn<QPoint>("below");
    QTest::addColumn<QPoint>("placed");
    const QSize popup(320, 380);
    Q_UNUSED(popup);
    // Available area (0, 0) .. (1919, 1079).
    QTest::newRow("room above: above the button") << QPoint(800, 300) << QPoint(1000, 710) << QPoint(800, 300);
    // The upper corner would start at y = -350, above the area, so y becomes 60 from the lower
    // one, while x stays 800 and does not follow the lower corner's 1000.
    QTest::newRow("near the top: below the button") << QPoint(800, -350) << QPoint(1000, 60) << QPoint(800, 60);
    QTest::newRow("near the left edge: 4 px inside") << QPoint(-200, 300) << QPoint(20, 710) << QPoint(4, 300);
    // 1700 + 320 = 2020 passes the right edge 1919, so x becomes 1919 - 320 - 4 = 1595.
    QTest::newRow("near the right edge: 4 px inside") << QPoint(1700, 300) << QPoint(1900, 710)
                                                      << QPoint(1919 - 320 - 4, 300);
    // 1599 + 320 = 1919 only touches the edge, so x stays although it is beyond 1595: the margin
    // applies only once the popup would overflow.
    QTest::newRow("exactly at the right edge stays") << QPoint(1599, 300) << QPoint(1900, 710) << QPoint(1599, 300);
  }
  void placement() {
    QFETCH(QPoint, above);
    QFETCH(QPoint, below);
    QFETCH(QPoint, placed);
    QCOMPARE(syntaxPopupPosition(above, below, QSize(320, 380), QRect(0, 0, 1920, 1080)), placed);
  }

  void thePopupOpensOnlyWithLoadedText() {
    // Id 0 gives a view without a file. The window is still shown, so that the popup stays closed
    // for want of text and not for want of a window.
    TextView view(0, nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(!view.syntaxButton()->isEnabled());
    view.showSyntaxPopup();
    QVERIFY(!view.syntaxPopup()->isVisible());
  }
};

QTEST_MAIN(SyntaxModeSelectorTest)
#include "SyntaxModeSelector_test.moc"
