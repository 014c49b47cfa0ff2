// The container properties: which rows show for which container, the time
// texts, the description below the rows; record texts from elsewhere read and
// open nothing (in the properties and in our rich-text fields); the
// diagnostic notice.
#include "core/AppSettings.h"
#include "core/Application.h"
#include "core/StowboxCore.h"
#include "dialogs/DiagnosticDialog.h"
#include "dialogs/InfoStowboxDialog.h"
#include "dialogs/SafeTextBrowser.h"
#include "dialogs/SafeTextEdit.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

using fixtures::Kind;

namespace {

// Every pair of (key, value) texts of the properties grid, in row order.
QList<QPair<QString, QString>> rows(InfoStowboxDialog& dialog)
{
    QList<QPair<QString, QString>> result;
    auto* grid = dialog.findChild<QGridLayout*>();
    for (int row = 0; row < grid->rowCount(); ++row) {
        QLayoutItem* key = grid->itemAtPosition(row, 0);
        QLayoutItem* value = grid->itemAtPosition(row, 1);
        // Row 0 of the grid never gets a widget, so both lookups give null there; without this
        // skip the calls below would go through a null pointer.
        if (!key || !value)
            continue;
        result.append({qobject_cast<QLabel*>(key->widget())->text(), qobject_cast<QLabel*>(value->widget())->text()});
    }
    return result;
}

QStringList keys(InfoStowboxDialog& dialog)
{
    QStringList result;
    for (const auto& row : rows(dialog))
        result.append(row.first);
    return result;
}

// Records every URL the program would hand to the desktop.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Qt calls this by the name given to setUrlHandler as a string, so it must stay a slot named
    // "open" that takes one QUrl.
    void open(const QUrl& url) { opened.append(url); }
};

}  // namespace

// The dialog takes no core as an argument but reads stowCore while it is constructed. Each test of
// it therefore makes its core, and fills it, before it makes the dialog, and the core outlives the
// dialog.
class InfoStowboxDialogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir _dir;
    QString _watched;   // a real 40 x 30 picture that markup names
    QString _linked;    // a file a link names

private slots:
    void initTestCase()
    {
        // Runs once before the tests. The picture's 40 x 30 size tells a real load from the 1 x 1
        // blank answer, and the word in the text file is what the style sheet check searches for.
        _watched = _dir.filePath(QStringLiteral("watched.png"));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(_watched));
        _linked = _dir.filePath(QStringLiteral("linked.txt"));
        QVERIFY(fixtures::writeFile(_linked, "secret"));
    }

    void theRowsFollowTheContainer_data()
    {
        // The kind travels as an int, a type QTest already knows, and is cast back in the test.
        // The second column holds just the keys that follow the five common ones.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("extra");
        const QStringList common{QStringLiteral("Version:"), QStringLiteral("System:"), QStringLiteral("Create:"),
                                 QStringLiteral("Update:"), QStringLiteral("File dates:")};
        QTest::newRow("plain") << int(Kind::Plain) << QStringList();
        QTest::newRow("encrypted") << int(Kind::Encrypted) << QStringList{QStringLiteral("Encryption:")};
        QTest::newRow("read-only") << int(Kind::ReadOnly) << QStringList{QStringLiteral("Read-only:")};
        // A vault is expected to report itself read-only too, so it shows seven rows: the five
        // common ones and these two.
        QTest::newRow("vault") << int(Kind::Vault)
                               << QStringList{QStringLiteral("Read-only:"), QStringLiteral("Vault:")};
    }
    void theRowsFollowTheContainer()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, extra);
        // The kind's number gives each container its own path, because all data rows share one
        // temporary directory.
        const fixtures::Container box =
            fixtures::makeContainer(_dir.filePath(QString::number(kind)), Kind(kind), QStringLiteral("box"));
        QVERIFY(!box.path.isEmpty());
        StowboxCore core;
        // The recorder is attached before loading starts, so the finishing signal cannot be
        // missed.
        CoreSignals signals_(&core);
        // The password has to be in place before the load that needs it.
        if (!box.password.isEmpty())
            core.setPassword(box.password, 256);
        core.loadStowbox(box.path);
        QVERIFY(signals_.waitFinished());
        QVERIFY(signals_.finished.first().result);

        InfoStowboxDialog dialog;
        const QStringList expected = QStringList{QStringLiteral("Version:"), QStringLiteral("System:"),
                                                 QStringLiteral("Create:"), QStringLiteral("Update:"),
                                                 QStringLiteral("File dates:")} + extra;
        // Comparing the whole list checks the order and also fails on a row too many, not just on
        // a missing one.
        QCOMPARE(keys(dialog), expected);
        for (const auto& row : rows(dialog)) {
            if (row.first == QLatin1String("Vault:"))
                QCOMPARE(row.second, QStringLiteral("extracting to disk is forbidden"));
            if (row.first == QLatin1String("Encryption:") || row.first == QLatin1String("Read-only:"))
                QCOMPARE(row.second, QStringLiteral("yes"));
        }
        // These containers are expected to carry no description, and the browser is made only for
        // one.
        QVERIFY(!dialog.findChild<SafeTextBrowser*>());
    }

    void anEmptyRecordShowsOnlyTheFileDatesAndAZeroTimeHasNoRow()
    {
        StowboxCore core;
        InfoStowboxDialog empty;
        // This dialog is built before the record is filled, so it shows the row that has no
        // condition and nothing else.
        QCOMPARE(keys(empty), QStringList{QStringLiteral("File dates:")});

        orvik::Pyxa::info_t info;
        // The creation time, version and system are left unset, so the list expected below starts
        // with "Update:".
        info.modified = 1700000000000ULL;
        info.author = "Ann";
        info.contacts = "ann@example.org";
        info.copyright = "(c) Ann";
        core.setAuthor(info);
        InfoStowboxDialog dialog;
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE(keys(dialog), (QStringList{QStringLiteral("Update:"), QStringLiteral("File dates:"),
                                            QStringLiteral("Author:"), QStringLiteral("Contacts:"),
                                            QStringLiteral("Copyright:")}));
        const QLocale locale = appSettings->mainGroup().locale;
        QCOMPARE(rows(dialog).first().second, InfoStowboxDialog::timeText(info.modified, locale));
        // The value label is found by its text, since addRow makes only values selectable, not
        // keys.
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == QLatin1String("Ann")) {
                QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
                QCOMPARE(label->textFormat(), Qt::PlainText);
            }
    }

    void theTimeTextIsTheLongDateAndTheShortTime()
    {
        // The locale is fixed, while the expected text is built from the same instant in the same
        // local zone, so the test holds in any time zone.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(1793320487000LL);
        QCOMPARE(InfoStowboxDialog::timeText(1793320487000ULL, english),
                 english.toString(time.date(), QLocale::LongFormat) + QLatin1Char(' ')
                     + english.toString(time.time(), QLocale::ShortFormat));
    }

    void aFormattedDescriptionIsShownBelowTheRows()
    {
        StowboxCore core;
        orvik::Pyxa::info_t info;
        info.description = "<p>Hello <b>world</b></p>";
        core.setAuthor(info);
        InfoStowboxDialog dialog;
        auto* browser = dialog.findChild<SafeTextBrowser*>();
        QVERIFY(browser);
        // The tags are gone from the plain text, which shows that the description was read as
        // markup and not printed literally.
        QCOMPARE(browser->toPlainText(), QStringLiteral("Hello world"));
        QCOMPARE(browser->frameShape(), QFrame::NoFrame);
        bool heading = false;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            heading = heading || label->text() == QLatin1String("Description");
        QVERIFY(heading);
    }

    void markupOfTheRecordReadsAndOpensNothing()
    {
        const QString image = QUrl::fromLocalFile(_watched).toString();
        const QString link = QUrl::fromLocalFile(_linked).toString();
        const QString markup =
            QStringLiteral("<p><img src=\"%1\"> <a href=\"%2\">follow me</a></p>").arg(image, link);
        StowboxCore core;
        orvik::Pyxa::info_t info;
        // The same markup goes into a label field and into the description, so one dialog covers
        // both the literal and the formatted way of showing it.
        info.author = markup.toStdString();
        info.description = markup.toStdString();
        core.setAuthor(info);

        UrlRecorder recorder;
        // From here on a file address passed to QDesktopServices goes to the recorder instead of
        // the desktop. The registration is global, so it is taken back at the end, while the
        // recorder still exists.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        InfoStowboxDialog dialog;
        dialog.show();
        // The click below needs a window that is on screen and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // Index 0 is "File dates:"; version, system and both times are unset, so the author comes
        // next.
        QCOMPARE(rows(dialog).at(1).second, markup);   // the author, shown literally
        auto* browser = dialog.findChild<SafeTextBrowser*>();
        // Asking the document for the image goes through the browser's loadResource; a size of 40
        // x 30 here would mean the file had been read.
        const QImage loaded = browser->document()->resource(QTextDocument::ImageResource, QUrl(image)).value<QImage>();
        QCOMPARE(loaded.size(), QSize(1, 1));

        // A click on the link neither follows nor opens it.
        QTextCursor cursor = browser->document()->find(QStringLiteral("follow"));
        QVERIFY(!cursor.isNull());
        // The found cursor stands at the end of "follow", inside the link text "follow me", so the
        // centre of its rectangle is a point on the link.
        const QPoint at = browser->cursorRect(cursor).center();
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
        QTest::qWait(50);
        // An empty recorder shows that nothing went to the desktop, and the empty source that the
        // browser did not navigate either.
        QVERIFY(recorder.opened.isEmpty());
        QVERIFY(browser->source().isEmpty());
        QVERIFY(browser->toPlainText().contains(QLatin1String("follow me")));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void ourRichTextFieldsLoadOnlyEmbeddedResources_data()
    {
        QTest::addColumn<bool>("browser");
        QTest::addColumn<bool>("embedded");
        QTest::newRow("edit, outside file") << false << false;
        QTest::newRow("browser, outside file") << true << false;
        QTest::newRow("edit, embedded") << false << true;
        QTest::newRow("browser, embedded") << true << true;
    }
    void ourRichTextFieldsLoadOnlyEmbeddedResources()
    {
        QFETCH(bool, browser);
        QFETCH(bool, embedded);
        const QString source = embedded ? QStringLiteral(":/app/icons/pngIcon") : QUrl::fromLocalFile(_watched).toString();
        // An embedded picture must come back at its real size, an outside one as the 1 x 1 blank.
        const QSize expected = embedded ? QImage(source).size() : QSize(1, 1);
        // A resource that cannot be read gives an empty size; stopping here keeps two null images
        // from counting as a match.
        QVERIFY(!expected.isEmpty());
        std::unique_ptr<QTextEdit> field;
        if (browser)
            field = std::make_unique<SafeTextBrowser>();
        else
            field = std::make_unique<SafeTextEdit>();
        // The style sheet address points to the outside file in all four cases, even when the
        // image is embedded.
        field->setText(QStringLiteral("<p>x <img src=\"%1\"> <link rel=\"stylesheet\" href=\"%2\"></p>")
                           .arg(source, QUrl::fromLocalFile(_linked).toString()));
        // Asking for the size forces the layout, which requests the image although the field is
        // never shown.
        field->document()->documentLayout()->documentSize();
        const QImage loaded = field->document()->resource(QTextDocument::ImageResource, QUrl(source)).value<QImage>();
        QCOMPARE(loaded.size(), expected);
        const QVariant sheet =
            field->document()->resource(QTextDocument::StyleSheetResource, QUrl::fromLocalFile(_linked));
        QVERIFY(!sheet.toString().contains(QLatin1String("secret")));
    }

    void theDiagnosticNoticeNamesTheContainerAndCannotBeConfirmed()
    {
        StowboxCore core;
        // The name holds markup so that the label check below can tell literal text from formatted
        // text.
        core.setName(QStringLiteral("<b>box</b>"));
        QWidget owner;
        DiagnosticDialog dialog(&owner);
        // The owner is passed in, yet the dialog must come out without a parent.
        QVERIFY(!dialog.parentWidget());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Diagnostic"));
        QCOMPARE(dialog.size(), QSize(450, 300));
        auto* label = dialog.findChild<QLabel*>();
        QCOMPARE(label->text(), QStringLiteral("The stowbox <b>box</b>.sbx is checked for integrity and errors..."));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!dialog.findChild<QDialogButtonBox*>()->isEnabled());
    }
};

int main(int argc, char** argv)
{
    Application application(argc, argv);
    // The dialogs read appSettings, so the settings are made after the application and live until
    // the tests have run.
    AppSettings settings;
    InfoStowboxDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "InfoStowboxDialog_test.moc"
