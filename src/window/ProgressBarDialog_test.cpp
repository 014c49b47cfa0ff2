// The progress window on its own: the busy animation and percentages, the counter and
// title, the shortened current file (a long name elided in the middle), a size and
// place that hold while the task reports, the remaining time in English and a
// translation, the buffer row and statistics line, and the cancel question (cancel
// emitted once; Escape never hides a running task's window).
#include "core/Application.h"
#include "platform/Paths.h"
#include "testsupport/BoxScript.h"
#include "window/ProgressBarDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Stands in for a loaded French translation so the tests need no .qm file. It knows eight unit
// words; months and years have no entry.
class FrenchUnits : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "no translation here", so Qt goes on to the next translator and at
        // last to the source text. Texts of other classes stay English.
        if (QLatin1String(context) != QLatin1String("ProgressBarDialog"))
            return {};
        static const QMap<QString, QString> words = {
            {"seconds", "secondes"}, {"second", "seconde"}, {"minutes", "minutes"}, {"minute", "minute"},
            {"hours", "heures"},     {"hour", "heure"},     {"days", "jours"},      {"day", "jour"},
        };
        // A word outside the table gives a null string as well, which leaves it in English.
        return words.value(QString::fromLatin1(source));
    }
    // A QTranslator without loaded data counts as empty, and installTranslator then returns false
    // and sends no LanguageChange event. Saying false here makes it install like a real one.
    bool isEmpty() const override { return false; }
};

// Reads the labels of the buffer row from left to right. A stretch is a layout item without a
// widget, so itemAt(i)->widget() is null there and the cast skips it.
QStringList bufferTexts(ProgressBarDialog& dialog)
{
    QStringList texts;
    for (int i = 0; i < dialog.bufferRow()->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(dialog.bufferRow()->itemAt(i)->widget()))
            texts.append(label->text());
    return texts;
}

} // namespace

// Each test builds its own dialog, and each row of a _data table runs its test afresh, so no
// progress state passes from one to the next. QtTest pairs a test with its table by the _data
// suffix.
class ProgressBarDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void aNewWindowAnimatesUntilARealPercentage();
    void theCounterAndTitleShowAtTheNextValue();
    void theCurrentFileIsShortenedToItsLabel_data();
    void theCurrentFileIsShortenedToItsLabel();
    void aLongNameIsElidedInTheMiddle_data();
    void aLongNameIsElidedInTheMiddle();
    void theWindowKeepsItsSizeAndPlaceWhileItRuns();
    void anEmptyFileHidesTheLabel();
    void remainingTimeUnitsAreTranslatedOnce_data();
    void remainingTimeUnitsAreTranslatedOnce();
    void buffersShowTheLastAgainstTheLargest();
    void statisticsShowProcessedSpeedAndRatio();
    void aConfirmedCancelEmitsOnceAndFreezesTheWindow();
    void escapeNeverHidesTheWindow_data();
    void escapeNeverHidesTheWindow();
    void theCancelQuestionOpensOverTheWindow_data();
    void theCancelQuestionOpensOverTheWindow();
    void onlyOneWindowIsLive();
};

void ProgressBarDialogTest::aNewWindowAnimatesUntilARealPercentage()
{
    ProgressBarDialog dialog;
    QVERIFY(dialog.animating());
    // Zero is not yet a real percentage: the busy animation goes on until a value such as 42
    // arrives.
    dialog.setValue(0);
    QVERIFY(dialog.animating());
    dialog.setValue(42);
    QVERIFY(!dialog.animating());
    QCOMPARE(dialog.mainBar()->value(), 42);
    QVERIFY(!dialog.mainBar()->invertedAppearance());
    // At 100 the bar shows full and the busy animation is armed again, now with the inverted
    // appearance, which tells this phase from the one at the start.
    dialog.setValue(100);
    QCOMPARE(dialog.mainBar()->value(), 100);
    QVERIFY(dialog.animating());
    QVERIFY(dialog.mainBar()->invertedAppearance());
    // The animation restarts after a pause and then moves the bar.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.mainBar()->value() != 100, 5000);
}

void ProgressBarDialogTest::theCounterAndTitleShowAtTheNextValue()
{
    ProgressBarDialog dialog;
    // An unused counter holds one space, not an empty string, so the comparisons here must expect
    // exactly that.
    QCOMPARE(dialog.counterLabel()->text(), QStringLiteral(" "));
    dialog.setTitle(QStringLiteral("Loading stowbox..."));
    dialog.setTaskCount(3);
    dialog.setCurrentTask(2);
    // The setters only store their values. Title and counter are still blank here and change
    // together at the next setValue, which gives "2/3" below.
    QVERIFY(dialog.titleLabel()->text().trimmed().isEmpty());
    QCOMPARE(dialog.counterLabel()->text(), QStringLiteral(" "));
    dialog.setValue(10);
    QCOMPARE(dialog.titleLabel()->text(), QStringLiteral("Loading stowbox..."));
    QCOMPARE(dialog.counterLabel()->text(), QStringLiteral("2/3"));
    // With a single task a counter would say nothing, so it goes back to the space, although the
    // current task was last set to 2.
    dialog.setTaskCount(1);
    dialog.setValue(20);
    QCOMPARE(dialog.counterLabel()->text(), QStringLiteral(" "));
}

void ProgressBarDialogTest::theCurrentFileIsShortenedToItsLabel_data()
{
    QTest::addColumn<QStringList>("parts");      // joined with the system's separator
    QTest::addColumn<QStringList>("fitsParts");  // the width the label gets: what must fit
    QTest::addColumn<int>("extra");              // pixels more or less than that
    QTest::addColumn<QStringList>("shown");
    // The empty first part stands for the root: joined with "/" the list reads
    // /home/someone-long/Documents/report.pdf. Splitting keeps empty parts, so this one counts
    // when the middle is chosen.
    const QStringList path = {"", "home", "someone-long", "Documents", "report.pdf"};
    QTest::newRow("fits") << path << path << 0 << path;
    // Five parts have their middle at index 5 / 2 = 2, so "someone-long" goes first and the marker
    // takes its place.
    QTest::newRow("one middle part out") << path << QStringList{"", "home", " ... ", "Documents", "report.pdf"} << 0
                                         << QStringList{"", "home", " ... ", "Documents", "report.pdf"};
    // Four parts remain after the first cut; index 4 / 2 = 2 is now "Documents". The marker is put
    // in anew for each try, so there is still only one.
    QTest::newRow("two middle parts out") << path << QStringList{"", "home", " ... ", "report.pdf"} << 0
                                          << QStringList{"", "home", " ... ", "report.pdf"};
    // At 1 pixel the parts are cut down to the root and the name. No room is left for the name, so
    // it is elided to nothing, and the closing separator is chopped off.
    QTest::newRow("too narrow for anything") << path << QStringList{""} << 1 << QStringList{"", " ... "};
}

void ProgressBarDialogTest::theCurrentFileIsShortenedToItsLabel()
{
    QFETCH(QStringList, parts);
    QFETCH(QStringList, fitsParts);
    QFETCH(int, extra);
    QFETCH(QStringList, shown);
    const QString separator(platform::separator());
    ProgressBarDialog dialog;
    const QFontMetrics metrics(dialog.fileLabel()->font());
    // While shortening, each candidate is measured with a separator after its last part.
    const QString measured = fitsParts.join(separator) + (fitsParts == parts ? QString() : separator);
    // The list holding just an empty part is a sign to take extra itself as the width, here 1
    // pixel. In the other rows extra is added to the measured text.
    const int width = fitsParts == QStringList{""} ? extra : metrics.horizontalAdvance(measured) + extra;
    // The width must be set before the file: setCurrentFile compares against the label's width at
    // the time of the call.
    dialog.fileLabel()->setFixedWidth(width);
    dialog.setCurrentFile(parts.join(separator));
    QVERIFY(!dialog.fileLabel()->isHidden());
    QCOMPARE(dialog.fileLabel()->text(), shown.join(separator));
}

void ProgressBarDialogTest::aLongNameIsElidedInTheMiddle_data()
{
    QTest::addColumn<QStringList>("parts");  // joined with the system's separator
    QTest::addColumn<QString>("kept");       // what stays in front of the name
    const QString name = QStringLiteral("a-report-with-a-name-far-too-long-for-any-window-of-2026.pdf");
    // The path has to be cut to root and name before the name is elided. Both %1 become the
    // separator, so with "/" the text in front is "/ ... /".
    QTest::newRow("after the path is shortened")
        << QStringList{"", "home", "someone", "Documents", name} << QStringLiteral("%1 ... %1");
    // One part has no middle to take out, so the name is elided at once and no path marker is put
    // before it.
    QTest::newRow("a name alone") << QStringList{name} << QString();
}

void ProgressBarDialogTest::aLongNameIsElidedInTheMiddle()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, kept);
    const QString separator(platform::separator());
    ProgressBarDialog dialog;
    const QFontMetrics metrics(dialog.fileLabel()->font());
    // Half the width of the name alone forces an elision even when nothing stands before it.
    dialog.fileLabel()->setFixedWidth(metrics.horizontalAdvance(parts.last()) / 2);
    dialog.setCurrentFile(parts.join(separator));
    const QString shown = dialog.fileLabel()->text();
    // An empty string has no place marker, and QString::arg would print a warning for it, so it is
    // passed through as it is.
    const QString front = kept.isEmpty() ? kept : kept.arg(separator);
    QVERIFY2(shown.startsWith(front + QStringLiteral("a-rep")), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("2026.pdf")), qPrintable(shown));
    // The search starts behind the path marker and looks for the single ellipsis character that
    // elidedText inserts; the marker itself is made of three plain dots.
    QVERIFY2(shown.mid(front.size()).contains(QChar(0x2026)), qPrintable(shown));
    // The name is elided to the room left beside the text before it, so both together must fit the
    // label.
    QVERIFY(metrics.horizontalAdvance(shown) <= dialog.fileLabel()->width());
}

void ProgressBarDialogTest::theWindowKeepsItsSizeAndPlaceWhileItRuns()
{
    QWidget owner;
    owner.resize(700, 500);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    ProgressBarDialog dialog(true, &owner);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setTitle(QStringLiteral("Create stowbox..."));
    dialog.open();
    dialog.setTaskCount(1);
    // The first value also brings out the title, so the geometry taken below already includes it.
    dialog.setValue(0);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The reference is read only once the window is exposed; before that the window system may
    // still place or resize it.
    const QRect shown = dialog.geometry();
    QPushButton* cancel = dialog.buttonBox()->button(QDialogButtonBox::Cancel);
    const QPoint button = cancel->mapToGlobal(QPoint(0, 0));
    // Centred on its owner.
    QVERIFY2((dialog.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(dialog.x()).arg(dialog.y())));

    // Everything a long task reports, with a name far wider than the window.
    const QString separator(platform::separator());
    // With "/" this is /data/ and a name of 300 letters, so even the shortest path is too wide and
    // the name itself must be elided.
    dialog.setCurrentFile(QStringList{"", "data", QString(300, QLatin1Char('n')) + ".bin"}.join(separator));
    dialog.onBuffersChanges(orvik::Pyxa::READ, 64u << 20);
    dialog.setRemainingTime(QStringLiteral("About 12 hours, 30 minutes"));
    // The cast comes before the shift because 987 << 30 is about 1.06 * 10^12 and does not fit 32
    // bits.
    dialog.onStatsChanged(uint64_t(987) << 30, uint64_t(654) << 30);
    dialog.setTaskCount(120);
    dialog.setCurrentTask(99);
    // The counter "99/120" appears only with this call, so it has to come before the geometry is
    // compared.
    dialog.setValue(57);
    // Layout changes are posted as events. Without this wait the comparisons would run before a
    // resize could happen and would prove nothing.
    QTest::qWait(50);
    QCOMPARE(dialog.geometry(), shown);
    QCOMPARE(cancel->mapToGlobal(QPoint(0, 0)), button);
    // QRect::right() is x + width - 1, so a value below the dialog's width means the label ends
    // inside the window.
    QVERIFY(dialog.fileLabel()->geometry().right() < dialog.width());
}

void ProgressBarDialogTest::anEmptyFileHidesTheLabel()
{
    ProgressBarDialog dialog;
    // A name is set first because setCurrentFile returns early when the text equals the current
    // one; the empty text after it is then a real change that reaches hide().
    dialog.setCurrentFile(QStringLiteral("a"));
    QVERIFY(!dialog.fileLabel()->isHidden());
    dialog.setCurrentFile(QString());
    QVERIFY(dialog.fileLabel()->isHidden());
}

void ProgressBarDialogTest::remainingTimeUnitsAreTranslatedOnce_data()
{
    QTest::addColumn<bool>("french");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("shown");
    QTest::newRow("English") << false << QStringLiteral("About 2 minutes, 1 second") << QStringLiteral("About 2 minutes, 1 second");
    // Replacing word by word in turn would make "secondes" from "seconds" and then "secondees"
    // when "second" is replaced. The single pass gives "secondes".
    QTest::newRow("French") << true << QStringLiteral("2 minutes, 30 seconds") << QStringLiteral("2 minutes, 30 secondes");
    QTest::newRow("French singular") << true << QStringLiteral("1 hour 1 second") << QStringLiteral("1 heure 1 seconde");
    // The pattern ignores case and the lookup uses the lower-case word, so "HOURS" is found. The
    // result takes the case of the translation, not of the input.
    QTest::newRow("capitals") << true << QStringLiteral("3 Days 4 HOURS") << QStringLiteral("3 jours 4 heures");
    // After "Second" comes an "a", so there is no word boundary and the match fails; only the
    // free-standing "seconds" is replaced.
    QTest::newRow("no unit inside a word") << true << QStringLiteral("Secondary 5 seconds")
                                           << QStringLiteral("Secondary 5 secondes");
}

void ProgressBarDialogTest::remainingTimeUnitsAreTranslatedOnce()
{
    QFETCH(bool, french);
    QFETCH(QString, time);
    QFETCH(QString, shown);
    // It is declared before the dialog and so outlives it. When a comparison fails the test
    // returns early, and QTranslator's destructor takes the translator out of the application.
    FrenchUnits translator;
    if (french)
        QCoreApplication::installTranslator(&translator);
    ProgressBarDialog dialog;
    // The unit words are looked up at each call, so the translator has to be installed before this
    // line.
    dialog.setRemainingTime(time);
    QCOMPARE(dialog.timeLabel()->text(), shown);
    if (french)
        QCoreApplication::removeTranslator(&translator);
}

void ProgressBarDialogTest::buffersShowTheLastAgainstTheLargest()
{
    ProgressBarDialog dialog;
    QVERIFY(dialog.bufferBar()->isHidden());
    // Packing is not shown in the buffer row: a PACK report neither makes labels nor counts
    // towards the largest size.
    dialog.onBuffersChanges(orvik::Pyxa::PACK, 5000);
    QVERIFY(bufferTexts(dialog).isEmpty());
    // A size of zero already makes both labels, but the bar stays hidden because it has no range
    // to show while the largest is 0.
    dialog.onBuffersChanges(orvik::Pyxa::READ, 0);
    QCOMPARE(bufferTexts(dialog), (QStringList{"Buffer: read 0  B", "Max: 0  B"}));
    QVERIFY(dialog.bufferBar()->isHidden());
    dialog.onBuffersChanges(orvik::Pyxa::WRITE, 5000);
    QVERIFY(!dialog.bufferBar()->isHidden());
    // Sizes are shown in steps of 1000, not 1024: 5000 bytes read exactly "5 KB".
    QCOMPARE(bufferTexts(dialog), (QStringList{"Buffer: write 5 KB", "Max: 5 KB"}));
    // A smaller report changes the left label and the bar's value only; the largest stays 5000, so
    // the bar stands at 1000 of 5000.
    dialog.onBuffersChanges(orvik::Pyxa::READ, 1000);
    QCOMPARE(bufferTexts(dialog), (QStringList{"Buffer: read 1 KB", "Max: 5 KB"}));
    QCOMPARE(dialog.bufferBar()->maximum(), 5000);
    QCOMPARE(dialog.bufferBar()->value(), 1000);
    // Several reports have been shown by now and the row still has three items, so a report must
    // not add labels to the old ones.
    QCOMPARE(dialog.bufferRow()->count(), 3);  // left label, stretch, right label
    // Beyond the bar's int range: shifted, still the same proportion.
    dialog.onBuffersChanges(orvik::Pyxa::WRITE, uint64_t(1) << 33);
    // 2^33 is 8589934592, above the int limit of 2147483647. A plain conversion could give zero or
    // a negative maximum.
    QVERIFY(dialog.bufferBar()->maximum() > 0);
    QCOMPARE(dialog.bufferBar()->value(), dialog.bufferBar()->maximum());
    dialog.onBuffersChanges(orvik::Pyxa::READ, uint64_t(1) << 32);
    // 2^32 is half of the largest size. An even maximum is simply halved; an odd one is rounded
    // up, so 2147483647 would ask for 1073741824.
    QCOMPARE(dialog.bufferBar()->value(), dialog.bufferBar()->maximum() / 2 + (dialog.bufferBar()->maximum() % 2));
}

void ProgressBarDialogTest::statisticsShowProcessedSpeedAndRatio()
{
    ProgressBarDialog dialog;
    QVERIFY(dialog.statsLabel()->isHidden());
    // With 0 as the second number there is nothing to form a ratio from, so that part of the line
    // is left out.
    dialog.onStatsChanged(1000, 0);
    QVERIFY(!dialog.statsLabel()->isHidden());
    QVERIFY(dialog.statsLabel()->text().startsWith(QStringLiteral("Processed: 1 KB")));
    QVERIFY(!dialog.statsLabel()->text().contains(QStringLiteral("Ratio")));
    // Puts some time between the two reports, so that the second has an interval for its speed.
    QTest::qWait(20);
    dialog.onStatsChanged(2000, 1000);
    const QString line = dialog.statsLabel()->text();
    // The speed depends on how long the wait really took, so only the text around it is checked.
    // The ratio is fixed: 1000 of 2000 is 50.0%.
    QVERIFY2(line.startsWith(QStringLiteral("Processed: 2 KB   Speed: ")), qPrintable(line));
    QVERIFY2(line.endsWith(QStringLiteral("/s   Ratio: 50.0%")), qPrintable(line));
}

void ProgressBarDialogTest::aConfirmedCancelEmitsOnceAndFreezesTheWindow()
{
    ProgressBarDialog dialog(true);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setTitle(QStringLiteral("Save stowbox..."));
    dialog.open();
    dialog.setValue(30);
    // The spy is attached before the first click, so it counts each cancel from both rounds, the
    // one answered No and the one answered Yes.
    QSignalSpy cancels(&dialog, &ProgressBarDialog::cancel);
    QVERIFY(dialog.buttonBox());
    QPushButton* cancel = dialog.buttonBox()->button(QDialogButtonBox::Cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));

    // The answer is laid down before the click, because the question opens as a result of it.
    BoxScript script({BoxScript::button(QStringLiteral("No"))});
    BoxScript& no = script;
    cancel->click();
    QTRY_COMPARE(no.answersLeft(), 0);
    // The second click below needs the first question gone, so the test waits for the dialog to
    // let go of its box.
    QTRY_VERIFY(!dialog.questionBox());
    QCOMPARE(no.last().title, QStringLiteral("Attention !!!"));
    QCOMPARE(no.last().icon, QMessageBox::Question);
    QCOMPARE(no.last().buttons, (QStringList{"Yes", "No"}));
    BOXES_DONE(no);
    QCOMPARE(cancels.count(), 0);
    QVERIFY(!dialog.isCancelled());

    // The same script goes on with a further answer; no is only another name for it.
    script.then(BoxScript::button(QStringLiteral("Yes")));
    cancel->click();
    QTRY_COMPARE(cancels.count(), 1);
    BOXES_DONE(script);
    QCOMPARE(dialog.titleLabel()->text(), QStringLiteral("Interrupted..."));
    QCOMPARE(dialog.mainBar()->value(), 100);
    QVERIFY(!dialog.buttonBox()->isEnabled());
    // Reports from a task that is still winding down must not change the window after a confirmed
    // cancel.
    dialog.setValue(50);
    dialog.onStatsChanged(10, 10);
    // Only 50 is ruled out, not 100 demanded: a bar at 100 may be animated again, as the first
    // test shows.
    QCOMPARE(dialog.mainBar()->value() == 50, false);
    QVERIFY(dialog.statsLabel()->isHidden());
    // No answer is left in the script, and the short wait gives a late question or a second cancel
    // time to show up before the counts are checked.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::qWait(100);
    QCOMPARE(cancels.count(), 1);
    QVERIFY(dialog.isVisible());
    BOXES_DONE(script);
}

void ProgressBarDialogTest::escapeNeverHidesTheWindow_data()
{
    QTest::addColumn<bool>("cancelable");
    QTest::newRow("cancelable: asks") << true;
    QTest::newRow("no Cancel: nothing") << false;
}

void ProgressBarDialogTest::escapeNeverHidesTheWindow()
{
    QFETCH(bool, cancelable);
    ProgressBarDialog dialog(cancelable);
    dialog.open();
    QSignalSpy cancels(&dialog, &ProgressBarDialog::cancel);
    BoxScript script;
    // Only a window with a Cancel button may ask. In the other row the script stays empty, so no
    // question is expected there.
    if (cancelable)
        script.then(BoxScript::button(QStringLiteral("No")));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    if (cancelable)
        QTRY_COMPARE(script.answersLeft(), 0);
    QTest::qWait(100);
    BOXES_DONE(script);
    QVERIFY(dialog.isVisible());
    QCOMPARE(cancels.count(), 0);
    // Closing asks the same question: the window is never put away by the user.
    if (cancelable)
        script.then(BoxScript::button(QStringLiteral("No")));
    // Without a Cancel button the script is empty and the wait below ends at once; the window must
    // simply refuse to close.
    dialog.close();
    QTRY_COMPARE(script.answersLeft(), 0);
    QVERIFY(dialog.isVisible());
    // Visibility is checked again after events have run, which catches a hide that comes later
    // than the answer.
    QTest::qWait(100);
    BOXES_DONE(script);
    QVERIFY(dialog.isVisible());
}

// The toolkit places a box by the size it has before it is shown and by a window
// frame it guesses; offscreen there is no frame, so the fault shows best under a
// window manager: ProgressBarDialog_framed_test (label xvfb) runs it under Xvfb
// and openbox.
void ProgressBarDialogTest::theCancelQuestionOpensOverTheWindow_data()
{
    // Where the progress window stands, as a share of the room the screen leaves it.
    QTest::addColumn<double>("across");
    QTest::addColumn<double>("down");
    QTest::newRow("middle of the screen") << 0.5 << 0.5;
    QTest::newRow("top-left corner") << 0.0 << 0.0;
    QTest::newRow("bottom-right corner") << 1.0 << 1.0;
    QTest::newRow("right edge, near the top") << 1.0 << 0.1;
}

void ProgressBarDialogTest::theCancelQuestionOpensOverTheWindow()
{
    QFETCH(double, across);
    QFETCH(double, down);
    QWidget owner;
    // The owner fills the available screen, so a question centred on the owner and not on the
    // progress window would land mid-screen and fail the corner rows.
    owner.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    owner.show();
    ProgressBarDialog dialog(true, &owner);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setTitle(QStringLiteral("Extract files..."));
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect room = dialog.screen()->availableGeometry();
    // A window manager frames the window a moment after it is shown.
    QTest::qWait(200);
    // Read after the wait, so that the frame's borders and title bar are included in the size.
    const QSize size = dialog.frameGeometry().size();
    // The free room is the screen less the framed window. On a screen 1920 wide with a frame 400
    // wide, 0.5 gives 760 and 1.0 gives 1520, which puts the right edges together.
    const QPoint target(room.left() + int(across * (room.width() - size.width())),
                        room.top() + int(down * (room.height() - size.height())));
    // For a top-level window move() places the frame's corner, so the result is compared with
    // frameGeometry() and not geometry().
    dialog.move(target);
    QTRY_COMPARE(dialog.frameGeometry().topLeft(), target);
    const QRect window = dialog.geometry();
    QVERIFY(room.contains(window));

    // The question is asked twice: the second box is placed as the first was.
    for (int round = 0; round < 2; ++round) {
        // Filled in by the callback and declared before the script, so the reference it captures
        // stays valid for as long as the script can run.
        QRect question;
        BoxScript script({BoxScript::call([&question, &window](QWidget* box) {
            // Looked at once the window system has shown and framed it.
            (void)QTest::qWaitFor([&] {
                // Read anew at each poll. If the box never settles within 2000 ms, the last place
                // seen is kept and the check after the loop reports it with its numbers.
                question = box->geometry();
                return box->isVisible() && (question.center() - window.center()).manhattanLength() <= 2;
            }, 2000);
            // Answering No closes the box without cancelling, so the second round can ask again
            // and isCancelled() stays false at the end.
            static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
        })});
        dialog.buttonBox()->button(QDialogButtonBox::Cancel)->click();
        QTRY_COMPARE(script.answersLeft(), 0);
        BOXES_DONE(script);
        // An empty rectangle would mean that the callback never saw a box with a size, and the
        // offset below would say nothing.
        QVERIFY(!question.isEmpty());
        const QPoint offset = question.center() - window.center();
        // manhattanLength() adds both distances: 1 pixel across and 1 down passes, 2 across and 1
        // down is 3 and fails. This leaves room for the rounding of centres.
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("question at %1,%2 %3x%4, window at %5,%6 %7x%8")
                                .arg(question.x()).arg(question.y()).arg(question.width()).arg(question.height())
                                .arg(window.x()).arg(window.y()).arg(window.width()).arg(window.height())));
        QVERIFY(room.contains(question));
    }
    QVERIFY(!dialog.isCancelled());
}

void ProgressBarDialogTest::onlyOneWindowIsLive()
{
    {
        ProgressBarDialog dialog;
        // The global pointer follows the dialog's lifetime: it is set once the dialog is built and
        // null again after the inner scope has destroyed it.
        QCOMPARE(liveProgressDialog, &dialog);
        // The mask takes out the bits for the window type, leaving the hints. CustomizeWindowHint
        // alone switches off the default title bar hints, so any further hint would fail here.
        QCOMPARE(int(dialog.windowFlags() & ~Qt::WindowType_Mask), int(Qt::CustomizeWindowHint));
        QVERIFY(dialog.minimumWidth() >= 400);
    }
    QCOMPARE(liveProgressDialog, nullptr);
}

int main(int argc, char** argv)
{
    // The project's own Application is created here, where QTEST_MAIN would make a plain
    // QApplication. It comes before the test object and so outlives it.
    Application application(argc, argv);
    ProgressBarDialogTest test;
    // The result is the number of failed checks, so the process ends with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "ProgressBarDialog_test.moc"
