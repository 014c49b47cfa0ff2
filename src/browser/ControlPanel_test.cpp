// The tool bar's path row and search summary, its view-size buttons, and how the
// tool bar and the empty-state hint follow theme and language.
#include "browser/ControlPanel.h"
#include "browser/MainInfoWidget.h"
#include "core/AppSettings.h"
#include "core/Application.h"

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QStandardItem>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

// Drives real ControlPanel and MainInfoWidget objects and checks the widgets and signals that
// result. The helpers reach the bar's rows through layout indexes, so they depend on the order in
// which the panel's constructor adds its items. Clicks are made with click() and observed through
// a signal spy or a lambda. The theme and language tests change the one Application that main
// creates, so they put back what they changed at their end.
Q_DECLARE_METATYPE(ControlPanel::ActionType)

namespace {

// The path row's widgets in layout order (labels and buttons), skipping spacers.
QList<QWidget*> rowWidgets(ControlPanel& panel)
{
    QList<QWidget*> widgets;
    // Index 1 is the path row, right after the back button.
    auto* row = panel.layout()->itemAt(1)->layout();
    for (int i = 0; i < row->count(); ++i)
        if (QWidget* widget = row->itemAt(i)->widget())
            widgets.append(widget);
    return widgets;
}

// Keeps the row order, so on a path index 0 is home and index 1 the outermost item; in a search
// summary index 0 is the folder button.
QList<QToolButton*> rowButtons(ControlPanel& panel)
{
    QList<QToolButton*> buttons;
    for (QWidget* widget : rowWidgets(panel))
        if (auto* button = qobject_cast<QToolButton*>(widget))
            buttons.append(button);
    return buttons;
}

// In a search summary index 0 is the title and index 1 the count. On a path the labels are the
// arrows.
QList<QLabel*> rowLabels(ControlPanel& panel)
{
    QList<QLabel*> labels;
    for (QWidget* widget : rowWidgets(panel))
        if (auto* label = qobject_cast<QLabel*>(widget))
            labels.append(label);
    return labels;
}

// which is 0 for normal, 1 for medium and 2 for big. The row is item 3 of the bar because the
// stretch takes index 2.
QToolButton* viewButton(ControlPanel& panel, int which)
{
    auto* row = panel.layout()->itemAt(3)->layout();
    return qobject_cast<QToolButton*>(row->itemAt(which)->widget());
}

// Marks each MainInfoWidget text with "T:", so a test can tell a text fetched again from one left
// over, without a translation file.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) == QLatin1String("MainInfoWidget"))
            return QStringLiteral("T:") + QString::fromUtf8(source);
        // A null string means no translation here, so Qt goes on to other translators and then to
        // the source text.
        return {};
    }
    // A QTranslator without loaded data reports itself empty, and installTranslator then does not
    // announce a language change.
    bool isEmpty() const override { return false; }
};

} // namespace

class ControlPanelTest : public QObject
{
    Q_OBJECT
private slots:
    void insideABDirectoryThePathRowShowsHomeAAndB();
    void theHomeButtonEmitsPathWithNoItem();
    void namesAreShownAsWritten();
    void theSummaryCountText_data();
    void theSummaryCountText();
    void aBoundedSearchOffersItsFolderAndSearchAll();
    void anUnboundedSearchShowsNoButtons();
    void theQueryIsNotMarkup();
    void clickingTheViewSizeThatIsOnTurnsItOffAndKeepsTheSize();
    void theThemeRecoloursBackArrowPathRowAndHint();
    void theLanguageRetranslatesTheHintAtOnce();

private:
    // The cast works because main creates an Application and not a plain QApplication.
    Application* app() { return qobject_cast<Application*>(QCoreApplication::instance()); }
};

void ControlPanelTest::insideABDirectoryThePathRowShowsHomeAAndB()
{
    ControlPanel panel;
    QStandardItem a(QStringLiteral("a"));
    // On the heap because appendRow hands b to a, which deletes it.
    auto* b = new QStandardItem(QStringLiteral("b"));
    a.appendRow(b);
    panel.setPath(b);
    const QList<QToolButton*> buttons = rowButtons(panel);
    // Home, a and b; the two arrows are labels and are not counted here.
    QCOMPARE(buttons.size(), 3);
    QVERIFY(buttons[0]->text().isEmpty());
    QCOMPARE(buttons[1]->text(), QStringLiteral("a"));
    QCOMPARE(buttons[2]->text(), QStringLiteral("b"));
    // An arrow before a and before b, none before home.
    const QList<QWidget*> widgets = rowWidgets(panel);
    QVERIFY(qobject_cast<QToolButton*>(widgets[0]));
    QVERIFY(qobject_cast<QLabel*>(widgets[1]));
    QVERIFY(qobject_cast<QLabel*>(widgets[3]));
    QCOMPARE(widgets.size(), 5);

    // A null item must remove everything, the home button included.
    panel.setPath(nullptr);
    QVERIFY(rowWidgets(panel).isEmpty());
}

void ControlPanelTest::theHomeButtonEmitsPathWithNoItem()
{
    ControlPanel panel;
    // The item is destroyed before the panel, whose row still points to it. That works because the
    // panel's destructor drops the map without touching the items.
    QStandardItem a(QStringLiteral("a"));
    panel.setPath(&a);
    // Collected by a lambda, so type and item pointer can be compared directly, without unpacking
    // variants.
    QList<QPair<ControlPanel::ActionType, QStandardItem*>> seen;
    connect(&panel, &ControlPanel::actionTrigger, this,
            [&](ControlPanel::ActionType type, QStandardItem* item) { seen.append({type, item}); });
    rowButtons(panel)[0]->click();
    rowButtons(panel)[1]->click();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0].first, ControlPanel::ActionType::Path);
    // Home is in the button map with a null item, so the click still emits, but without a target.
    QCOMPARE(seen[0].second, nullptr);
    QCOMPARE(seen[1].second, &a);
}

void ControlPanelTest::namesAreShownAsWritten()
{
    ControlPanel panel;
    QStandardItem item(QStringLiteral("R&D <b>x</b>"));
    panel.setPath(&item);
    // A single "&" would become a mnemonic and vanish from the button.
    QCOMPARE(rowButtons(panel)[1]->text(), QStringLiteral("R&&D <b>x</b>"));

    // The summary replaces the path row, so the folder button is now at index 0. Its name gets the
    // same "&" doubling as a path button.
    panel.showSearchStatus(QStringLiteral("Tom & Jerry"), QStringLiteral("abc"), 2, 2, false);
    QCOMPARE(rowButtons(panel)[0]->text(), QStringLiteral("'Tom && Jerry'."));
}

// Each row below is one run of theSummaryCountText. Values must follow the order of the columns,
// and QFETCH there must use the same names and types.
void ControlPanelTest::theSummaryCountText_data()
{
    QTest::addColumn<qint64>("hits");
    QTest::addColumn<qint64>("shown");
    QTest::addColumn<bool>("tooShort");
    QTest::addColumn<QString>("text");
    // With these counts alone the text would be the "first 200 shown" one, so the row proves that
    // tooShort is checked first.
    QTest::newRow("too short wins") << qint64(250) << qint64(200) << true
                                    << QStringLiteral("The query is too short to search.");
    QTest::newRow("one") << qint64(1) << qint64(1) << false << QStringLiteral("<b>1</b> item found");
    QTest::newRow("first shown") << qint64(250) << qint64(200) << false
                                 << QStringLiteral("<b>250</b> items found, first <b>200</b> shown");
    QTest::newRow("all shown") << qint64(7) << qint64(7) << false << QStringLiteral("<b>7</b> items found");
    // With shown at 0 the limit case is skipped, and zero takes the plural form.
    QTest::newRow("none") << qint64(0) << qint64(0) << false << QStringLiteral("<b>0</b> items found");
}

void ControlPanelTest::theSummaryCountText()
{
    QFETCH(qint64, hits);
    QFETCH(qint64, shown);
    QFETCH(bool, tooShort);
    QFETCH(QString, text);
    ControlPanel panel;
    panel.showSearchStatus(QString(), QStringLiteral("abc"), hits, shown, tooShort);
    const QList<QLabel*> labels = rowLabels(panel);
    // An empty root name adds no buttons, and the row has just the title and the count.
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels[1]->text(), text);
}

void ControlPanelTest::aBoundedSearchOffersItsFolderAndSearchAll()
{
    ControlPanel panel;
    panel.showSearchStatus(QStringLiteral("docs"), QStringLiteral("abc"), 3, 3, false);
    // The title stops at "in" because the folder's name follows on its own button.
    QCOMPARE(rowLabels(panel)[0]->text(), QStringLiteral("Search for <b>\"abc\"</b> in"));
    const QList<QToolButton*> buttons = rowButtons(panel);
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons[0]->text(), QStringLiteral("'docs'."));
    QCOMPARE(buttons[1]->text(), QStringLiteral("Search all"));
    QSignalSpy spy(&panel, &ControlPanel::actionTrigger);
    buttons[0]->click();
    // The folder button only displays the name, so the spy must stay empty until "Search all" is
    // clicked.
    QCOMPARE(spy.count(), 0);
    buttons[1]->click();
    QCOMPARE(spy.count(), 1);
    // The spy stores arguments as variants; value() gets the enum back through the metatype
    // declared at the top.
    QCOMPARE(spy[0][0].value<ControlPanel::ActionType>(), ControlPanel::ActionType::SearchEverywhere);
}

void ControlPanelTest::anUnboundedSearchShowsNoButtons()
{
    ControlPanel panel;
    QStandardItem item(QStringLiteral("a"));
    // Fills the row with path buttons first, so the check below also proves that the summary
    // removes them.
    panel.setPath(&item);
    panel.showSearchStatus(QString(), QStringLiteral("abc"), 3, 3, false);
    QVERIFY(rowButtons(panel).isEmpty());
    QCOMPARE(rowLabels(panel)[0]->text(), QStringLiteral("Search for <b>\"abc\"</b> in this stowbox."));
}

void ControlPanelTest::theQueryIsNotMarkup()
{
    ControlPanel panel;
    // The typed "&amp;" must come out as "&amp;amp;": the label decodes one level, and the user
    // sees exactly what was entered.
    panel.showSearchStatus(QString(), QStringLiteral("<img src=x>&amp;"), 0, 0, false);
    QCOMPARE(rowLabels(panel)[0]->text(),
             QStringLiteral("Search for <b>\"&lt;img src=x&gt;&amp;amp;\"</b> in this stowbox."));
}

void ControlPanelTest::clickingTheViewSizeThatIsOnTurnsItOffAndKeepsTheSize()
{
    ControlPanel panel;
    QCOMPARE(panel.viewSize(), quint8(2));
    QVERIFY(viewButton(panel, 1)->isChecked());
    // Created after the panel, so the click that the constructor makes on the medium button is not
    // counted.
    QSignalSpy spy(&panel, &ControlPanel::actionTrigger);
    // Medium is already on, so this click unchecks it. The size stays 2 and the signal is still
    // sent once.
    viewButton(panel, 1)->click();
    QVERIFY(!viewButton(panel, 1)->isChecked());
    QCOMPARE(panel.viewSize(), quint8(2));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].value<ControlPanel::ActionType>(), ControlPanel::ActionType::ViewSize);

    // Big sets the size to 3. The last click, on normal, sets it to 1 and must uncheck big again.
    viewButton(panel, 2)->click();
    QCOMPARE(panel.viewSize(), quint8(3));
    QVERIFY(viewButton(panel, 2)->isChecked());
    QVERIFY(!viewButton(panel, 0)->isChecked());
    QVERIFY(!viewButton(panel, 1)->isChecked());
    viewButton(panel, 0)->click();
    QCOMPARE(panel.viewSize(), quint8(1));
    QVERIFY(!viewButton(panel, 2)->isChecked());
}

void ControlPanelTest::theThemeRecoloursBackArrowPathRowAndHint()
{
    // Starts from a fixed scheme, so the first colours do not depend on the system's setting.
    app()->applyColorScheme(Application::ColorScheme::Light);
    ControlPanel panel;
    MainInfoWidget hint;
    QStandardItem item(QStringLiteral("a"));
    panel.setPath(&item);
    auto* back = qobject_cast<QToolButton*>(panel.layout()->itemAt(0)->widget());
    QCOMPARE(back->palette().color(QPalette::ButtonText), QColor(QStringLiteral("#6F6F6F")));
    QCOMPARE(hint.colour(), QColor(Qt::gray));
    // Kept from before the switch. The arrow's colour is painted into its pixels, so only
    // comparing images shows that the icon was made again.
    const QImage lightArrow = back->icon().pixmap(20, 20).toImage();

    app()->applyColorScheme(Application::ColorScheme::Dark);
    QCOMPARE(back->palette().color(QPalette::ButtonText), QColor(Qt::gray));
    // The row was built under the light scheme and not rebuilt since, so this covers the loop over
    // existing widgets in onOsThemeChanged.
    QCOMPARE(rowButtons(panel)[1]->palette().color(QPalette::ButtonText), QColor(Qt::gray));
    QCOMPARE(hint.colour(), QColor(Qt::darkGray));
    QVERIFY(hint.text().contains(QColor(Qt::darkGray).name()));
    QVERIFY(back->icon().pixmap(20, 20).toImage() != lightArrow);

    app()->applyColorScheme(Application::ColorScheme::System);
}

void ControlPanelTest::theLanguageRetranslatesTheHintAtOnce()
{
    // Created before the translator is installed, so its first text is the untranslated source.
    MainInfoWidget hint;
    QVERIFY(hint.text().contains(QStringLiteral("Drag files or stowbox here,")));
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    app()->setLanguage(QLocale(QStringLiteral("en_US")));
    // The same widget must now show the marked text, which means it fetched its strings again
    // instead of keeping the first ones.
    QVERIFY(hint.text().contains(QStringLiteral("T:Drag files or stowbox here,")));
    // Taken out again so that the marker does not reach other tests.
    QCoreApplication::removeTranslator(&marking);
}

// Written by hand because the panel connects to osThemeChanged only when the application object is
// an Application, and app() casts to the same type. It must exist before any widget is made.
int main(int argc, char** argv)
{
    Application application(argc, argv);
    ControlPanelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ControlPanel_test.moc"
