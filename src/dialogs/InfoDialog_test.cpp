// The About window and the licence agreement: version and date texts, the
// link, the release notes, the licence page chosen per language code, and the
// first-start language box that switches the interface at once.
#include "core/AppSettings.h"
#include "core/Application.h"
#include "core/UiHelpers.h"
#include "dialogs/InfoDialog.h"
#include "dialogs/LicenseDialog.h"
#include "testsupport/ModalAnswerer.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

namespace {

// Puts "T:" before the texts of LicenseDialog, so a translated text differs from its source even
// if no real translation is found. For other contexts it returns a null string, which lets Qt ask
// the next translator.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) == QLatin1String("LicenseDialog"))
            return QStringLiteral("T:") + QString::fromUtf8(source);
        return {};
    }
    // A translator with no file loaded counts as empty, and installing an empty one is reported as
    // a failure; this one makes its texts in code.
    bool isEmpty() const override { return false; }
};

// Returns the texts as they were set, so rich labels come with their markup.
QStringList labelTexts(QWidget& widget)
{
    QStringList texts;
    for (QLabel* label : widget.findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

// Reads the page through a QTextDocument, so that its plain text can be compared with that of the
// browser. A page that cannot be opened gives an empty string.
QString pageText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return document.toPlainText();
}

Application* app()
{
    // The cast is unchecked and holds because main creates an Application as the one application
    // object.
    return static_cast<Application*>(QCoreApplication::instance());
}

}  // namespace

class InfoDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void theBuildNumberShowsUnlessItIsZeroOrEmpty_data()
    {
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << "0" << "1.4";
        QTest::newRow("empty") << QString() << "1.4";
        QTest::newRow("7") << "7" << "1.4.7";
    }
    void theBuildNumberShowsUnlessItIsZeroOrEmpty()
    {
        QFETCH(QString, build);
        QFETCH(QString, shown);
        QCOMPARE(InfoDialog::versionText(QStringLiteral("1.4"), build), shown);
    }

    void theReleaseDateIsTheLongDateWithoutTheTime()
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QString text = InfoDialog::releaseDateText(QStringLiteral("2026-10-30T00:34:47"), english);
        // The whole text is compared with Qt's own long format; the two checks after it pin the
        // readable date and the absence of the time.
        QCOMPARE(text, english.toString(QDate(2026, 10, 30), QLocale::LongFormat));
        QVERIFY(text.contains(QLatin1String("October 30, 2026")));
        QVERIFY(!text.contains(QLatin1String("00:34")));
    }

    void theDomainBecomesALinkToTheWebSite()
    {
        const QString linked = InfoDialog::copyrightText(QStringLiteral("© 2026 stowbox.org"), QStringLiteral("#123456"));
        QCOMPARE(linked, QStringLiteral("© 2026 <a href=\"https://stowbox.org/\"><span style=\"color:#123456;\">"
                                        "stowbox.org</span></a>"));
        // The domain in other letters gets no link, yet the angle brackets must still be escaped.
        QCOMPARE(InfoDialog::copyrightText(QStringLiteral("© 2026 <Stowbox.ORG>"), QStringLiteral("#000000")),
                 QStringLiteral("© 2026 &lt;Stowbox.ORG&gt;"));
    }

    void theAboutWindowShowsVersionsDateNotesAndOpensTheLicence()
    {
        // Set before the dialog is built, because the constructor reads the locale just once.
        appSettings->mainGroup().locale = QLocale(QLocale::English, QLocale::UnitedStates);
        InfoDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About program Stowbox"));
        // The fixed width of 500 must survive fitWidthToTitle with this title.
        QCOMPARE(dialog.width(), 500);
        const QStringList texts = labelTexts(dialog);
        // The list is searched for a whole entry, so this passes only if a label shows the version
        // with no build number after it.
        QVERIFY(texts.contains(QStringLiteral("1.4")));
        QVERIFY(texts.contains(QStringLiteral("3.2.1")));
        QVERIFY(texts.contains(QLocale(QLocale::English, QLocale::UnitedStates).toString(QDate(2026, 10, 30), QLocale::LongFormat)));
        QVERIFY(texts.contains(QStringLiteral("What's new in 1.4:")));
        // The notes come from the same function the dialog calls, so the test does not repeat
        // their wording. The next check keeps the loop below from passing with nothing to look at.
        const QStringList notes = changelog(QVersionNumber(1, 4));
        QVERIFY(!notes.isEmpty());
        // The labels as the reader sees them: the notes are rich text for their arrowhead.
        QStringList shown;
        // toPlainText drops the markup and turns the non-breaking blanks into ordinary ones, which
        // is why the expected note starts with two plain blanks.
        for (const QString& text : texts) {
            QTextDocument document;
            document.setHtml(text);
            shown.append(document.toPlainText());
        }
        for (const QString& note : notes)
            QVERIFY2(shown.contains(QStringLiteral("  \u2B9E %1").arg(note)), qPrintable(note));
        bool linked = false;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text().contains(QLatin1String("href=\"https://stowbox.org/\""))) {
                linked = true;
                QVERIFY(label->openExternalLinks());
            }
        QVERIFY(linked);

        QStringList opened;
        // Must be in place before the click, since the click does not return until the licence
        // dialog is closed. A window of another kind is closed too, so the test does not hang, and
        // its class name in the list makes the comparison fail.
        ModalAnswerer answerer([&opened](QWidget* widget) {
            opened.append(QString::fromLatin1(widget->metaObject()->className()));
            if (auto* licence = qobject_cast<LicenseDialog*>(widget)) {
                opened.append(licence->findChild<QComboBox*>() ? QStringLiteral("with box") : QStringLiteral("no box"));
                licence->reject();
            } else {
                widget->close();
            }
        });
        // The licence button is the dialog's one push button, so it needs no name to be found.
        QPushButton* button = dialog.findChild<QPushButton*>();
        QCOMPARE(button->text(), QStringLiteral("     License agreement     "));
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
        button->click();
        QCOMPARE(opened, (QStringList{QStringLiteral("LicenseDialog"), QStringLiteral("no box")}));
    }

    // Esc closes the About window like every dialog, wherever the keyboard focus is.
    void escapeClosesTheAboutWindow_data()
    {
        QTest::addColumn<bool>("onTheButton");
        QTest::newRow("focus on the licence button") << true;
        QTest::newRow("focus on the copyright link") << false;
    }
    void escapeClosesTheAboutWindow()
    {
        QFETCH(bool, onTheButton);
        InfoDialog dialog;
        QVERIFY(!(dialog.windowFlags() & Qt::WindowDoesNotAcceptFocus));
        // open shows the dialog modally but returns at once, unlike exec, so the test can go on to
        // send keys.
        dialog.open();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget* target = nullptr;
        if (onTheButton) {
            target = dialog.findChild<QPushButton*>();
        } else {
            for (QLabel* label : dialog.findChildren<QLabel*>())
                if (label->textInteractionFlags() & Qt::LinksAccessibleByKeyboard)
                    target = label;
        }
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
        // The focus may arrive a little later, so the comparison is repeated until it holds or
        // time runs out.
        QTRY_COMPARE(QApplication::focusWidget(), target);
        // The key goes to the focused widget, not straight to the dialog. It reaches the dialog
        // only if that widget lets Esc pass, which is the point of both rows.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void theLicencePageFallsBackByLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("page");
        QTest::newRow("own page") << "de_DE" << ":/licenses/de_DE.html";
        // A page for the exact code comes first, even where the general Russian page would do.
        QTest::newRow("russian with a page") << "ru_RU" << ":/licenses/ru_RU.html";
        QTest::newRow("russian without a page") << "ru_UA" << ":/licenses/ru.html";
        // The language prefix is compared with case, so capitals end at the English page like an
        // unknown code.
        QTest::newRow("russian in capitals") << "RU_UA" << ":/licenses/en_US.html";
        QTest::newRow("any other") << "xx_YY" << ":/licenses/en_US.html";
    }
    void theLicencePageFallsBackByLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, page);
        QCOMPARE(LicenseDialog::pagePath(code), page);
    }

    void theReadOnlyLicenceShowsThePageAlone()
    {
        // Set before the dialog is built, so that an earlier test's language cannot decide the
        // page.
        app()->setLanguage(QLocale(QStringLiteral("en_US")));
        LicenseDialog dialog;
        QVERIFY(!dialog.findChild<QComboBox*>());
        QVERIFY(dialog.findChildren<QPushButton*>().isEmpty());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("License agreement"));
        QCOMPARE(dialog.findChild<QTextBrowser*>()->toPlainText(), pageText(QStringLiteral(":/licenses/en_US.html")));
        QCOMPARE(dialog.language(), QStringLiteral("en_US"));
    }

    void atTheFirstStartAPickedLanguageSwitchesAtOnce()
    {
        app()->setLanguage(QLocale(QStringLiteral("en_US")));
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        {
            // The inner block destroys the dialog before the translator is removed and the
            // language set back, so it does not live through either change.
            LicenseDialog dialog(1);
            auto* box = dialog.findChild<QComboBox*>();
            QCOMPARE(box->count(), Application::languages().size());
            QCOMPARE(box->currentData().toString(), QStringLiteral("en_US"));
            QCOMPARE(dialog.language(), QStringLiteral("en_US"));

            // Picking the entry is the whole action: the checks that follow expect settings,
            // title, buttons and page to have changed with no button pressed.
            box->setCurrentIndex(box->findData(QStringLiteral("de_DE")));
            QCOMPARE(appSettings->mainGroup().language, QStringLiteral("de_DE"));
            QCOMPARE(dialog.language(), QStringLiteral("de_DE"));
            // The expected title is asked of the translators now installed, so the test works with
            // a real German text as well as with the marked one. The next check makes sure it is
            // not just the source text.
            const QString title = QCoreApplication::translate("LicenseDialog", "License agreement");
            QVERIFY(title != QLatin1String("License agreement"));
            QCOMPARE(dialog.windowTitle(), title);
            QStringList buttons;
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                buttons.append(button->text());
            // The order matters too: accept first, discard second. The test of the two results
            // picks the buttons by these positions.
            QCOMPARE(buttons, (QStringList{QCoreApplication::translate("LicenseDialog", "Accept the agreement"),
                                           QCoreApplication::translate("LicenseDialog", "Discard")}));
            QCOMPARE(dialog.findChild<QTextBrowser*>()->toPlainText(), pageText(QStringLiteral(":/licenses/de_DE.html")));
        }
        QCoreApplication::removeTranslator(&marking);
        // Puts the language back for the tests that run after this one.
        app()->setLanguage(QLocale(QStringLiteral("en_US")));
    }

    void onlyAcceptingTheAgreementAccepts_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("accept") << 0 << int(QDialog::Accepted);
        QTest::newRow("discard") << 1 << int(QDialog::Rejected);
    }
    void onlyAcceptingTheAgreementAccepts()
    {
        QFETCH(int, button);
        QFETCH(int, result);
        LicenseDialog dialog(1);
        QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
        // Discard is the default button, so Enter alone does not accept the agreement.
        QVERIFY(buttons.at(1)->isDefault());
        QVERIFY(!buttons.at(0)->isDefault());
        // The click is queued and runs once exec has started its event loop. A direct click would
        // come before exec and could not end it.
        QTimer::singleShot(0, buttons.at(button), &QPushButton::click);
        QCOMPARE(dialog.exec(), result);
    }
};

int main(int argc, char** argv)
{
    Application application(argc, argv);
    // The tests and the dialogs use appSettings, so the settings have to exist for the whole run.
    // They come after the application and are destroyed before it.
    AppSettings settings;
    InfoDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "InfoDialog_test.moc"
