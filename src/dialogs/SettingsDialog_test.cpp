// The settings window: what its rows show and write back, the Gb limit of
// 32-bit rows, counts too large to show, unknown methods, "Default" and the
// one-time warning. Every test starts from default in-memory settings.
#include "core/AppSettings.h"
#include "core/Application.h"
#include "dialogs/DataSizeSpinBoxLayout.h"
#include "dialogs/SettingsDialog.h"
#include "testsupport/ModalAnswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

namespace {

// Drives real SettingsDialog objects through their widgets and checks both what they show and what
// lands in the settings. Fields are looked up by object name, Ok by its text. Dialogs are shown
// with open(), which returns at once, so a test can go on clicking; message boxes use exec() and
// block, so a ModalAnswerer must be in place before the click or tab change that raises one.
// BoxAnswers supplies its reaction and records the texts seen. The tests share one global settings
// object, which init sets back before each run.
template <class T>
T* child(QObject* parent, const char* name)
{
    // The search is recursive, so it also finds the size rows, which are layouts nested in a page.
    // A missing name ends the whole run here through qFatal, so callers can use the result without
    // a null check.
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

DataSizeSpinBoxLayout* row(SettingsDialog& dialog, const char* name)
{
    return child<DataSizeSpinBoxLayout>(&dialog, name);
}

// Joins number and unit as the user sees them, for example "250 Mb". This can differ from value(),
// which may hold a count too large to display.
QString shown(DataSizeSpinBoxLayout* row)
{
    return QStringLiteral("%1 %2").arg(row->spinBox()->value()).arg(row->unitBox()->currentText());
}


// Answers message boxes by the text of a button and counts them.
struct BoxAnswers {
    QString button;
    QStringList texts;
    // The returned function keeps a pointer to this object, so the BoxAnswers must outlive the
    // ModalAnswerer using it; declaring it first ensures that. It also means that changing button
    // later affects an answerer already running.
    std::function<void(QWidget*)> answer()
    {
        return [this](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box) {
                // A modal widget that is not a message box is closed uncounted, so it cannot block
                // the test.
                widget->close();
                return;
            }
            texts.append(box->text());
            // Texts are trimmed because "Don't show again" is padded with spaces in the dialog. If
            // no button matches, the box is rejected, but its text has already been counted.
            for (QAbstractButton* candidate : box->buttons())
                if (candidate->text().trimmed() == button) {
                    candidate->click();
                    return;
                }
            box->reject();
        };
    }
};

// Finds Ok by its untranslated text and returns null if there is none. Message boxes of the dialog
// are its children and have an "Ok" as well, so call this while none is open.
QPushButton* okButton(SettingsDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Ok"))
            return button;
    return nullptr;
}

// Opens the stored settings separately from appSettings, so a test can tell a saved value from one
// that is only in memory. Returning a QSettings by value relies on C++17 copy elision, as the
// class cannot be copied.
QSettings store()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Stowbox"), QStringLiteral("Stowbox"));
}

}  // namespace

class SettingsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and before each data row. The warning is switched off so that
    // opening the second tab raises no blocking box in tests that do not expect it.
    void init()
    {
        appSettings->parametersGroup() = AppSettings::Parameters();
        appSettings->parametersGroup().showDangerousMsg = false;
    }

    void theDefaultRowsShowTheirCountsAndAcceptWritesThemBack()
    {
        // 1024 stays in bytes, because a row moves to the next unit only above 1024. 250 Mb stands
        // for 262144000 bytes.
        SettingsDialog dialog;
        QCOMPARE(shown(row(dialog, "defaultSplitSize")), QStringLiteral("0 B"));
        QCOMPARE(shown(row(dialog, "maxBox")), QStringLiteral("10 Gb"));
        QCOMPARE(shown(row(dialog, "minFrame")), QStringLiteral("1024 B"));
        QCOMPARE(shown(row(dialog, "maxFrame")), QStringLiteral("250 Mb"));
        QCOMPARE(shown(row(dialog, "maxCache")), QStringLiteral("0 B"));
        // The count covers every entry of the compression map, so adding or removing a method
        // means changing it.
        QCOMPARE(child<QComboBox>(&dialog, "method")->count(), 11);
        QCOMPARE(child<QComboBox>(&dialog, "method")->currentText(), QStringLiteral("NONE"));
        QVERIFY(child<QCheckBox>(&dialog, "optimize")->isChecked());

        dialog.open();
        okButton(dialog)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const AppSettings::Parameters& written = appSettings->parametersGroup();
        const AppSettings::Parameters defaults;
        QCOMPARE(written.defaultSplitSize, defaults.defaultSplitSize);
        QCOMPARE(written.maxBox, defaults.maxBox);
        QCOMPARE(written.minFrame, defaults.minFrame);
        QCOMPARE(written.maxFrame, defaults.maxFrame);
        QCOMPARE(written.maxCache, defaults.maxCache);
        QCOMPARE(written.defaultMthCmp, QStringLiteral("NONE"));
        // Compares with the store as well, which shows that Ok also saved and did not just update
        // memory.
        QCOMPARE(store().value(QStringLiteral("StowboxParameters/maxBox")).toLongLong(), defaults.maxBox);
    }

    void aRowDropsTheRemainderOfWhatItShows_data()
    {
        QTest::addColumn<quint32>("minFrame");
        QTest::addColumn<quint32>("maxFrame");
        QTest::addColumn<QString>("minShown");
        QTest::addColumn<QString>("maxShown");
        QTest::addColumn<quint32>("minWritten");
        QTest::addColumn<quint32>("maxWritten");
        // 262144001 is 250 * 1048576 + 1; the extra byte is not shown and is gone after Ok. 1536
        // is one and a half Kb and is cut to 1 Kb, so 1024 is written.
        QTest::newRow("1536 and 250 Mb + 1") << quint32(1536) << quint32(262144001) << "1 Kb" << "250 Mb"
                                             << quint32(1024) << quint32(262144000);
        // The pair sits on either side of the unit change: 1025 is shown as 1 Kb and loses a byte,
        // while 1024 is shown in bytes and stays exact.
        QTest::newRow("1025 and 1024") << quint32(1025) << quint32(1024) << "1 Kb" << "1024 B" << quint32(1024)
                                       << quint32(1024);
    }
    void aRowDropsTheRemainderOfWhatItShows()
    {
        QFETCH(quint32, minFrame);
        QFETCH(quint32, maxFrame);
        QFETCH(QString, minShown);
        QFETCH(QString, maxShown);
        QFETCH(quint32, minWritten);
        QFETCH(quint32, maxWritten);
        appSettings->parametersGroup().minFrame = minFrame;
        appSettings->parametersGroup().maxFrame = maxFrame;
        SettingsDialog dialog;
        QCOMPARE(shown(row(dialog, "minFrame")), minShown);
        QCOMPARE(shown(row(dialog, "maxFrame")), maxShown);
        dialog.open();
        okButton(dialog)->click();
        QCOMPARE(appSettings->parametersGroup().minFrame, minWritten);
        QCOMPARE(appSettings->parametersGroup().maxFrame, maxWritten);
    }

    void aCountAboveTheLargestUnitIsKeptUnlessTheRowIsEdited_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<qint64>("written");
        // Three times 1024 Gb is 3072 Gb, more than the 1024 the spin box can show. The row
        // displays its limit but still returns the original count until someone edits it.
        QTest::newRow("untouched") << false << qint64(3) * 1024 * 1024 * 1024 * 1024;
        QTest::newRow("edited") << true << qint64(5) * 1024 * 1024 * 1024;
    }
    void aCountAboveTheLargestUnitIsKeptUnlessTheRowIsEdited()
    {
        QFETCH(bool, edit);
        QFETCH(qint64, written);
        appSettings->parametersGroup().maxBox = qint64(3) * 1024 * 1024 * 1024 * 1024;
        SettingsDialog dialog;
        QCOMPARE(shown(row(dialog, "maxBox")), QStringLiteral("1024 Gb"));
        // The unit is already Gb, so typing 5 replaces the hidden count with 5 * 1073741824 =
        // 5368709120 bytes.
        if (edit)
            row(dialog, "maxBox")->spinBox()->setValue(5);
        dialog.open();
        okButton(dialog)->click();
        QCOMPARE(appSettings->parametersGroup().maxBox, written);
    }

    // Checks the row alone, without a dialog. 4 Gb would be 4294967296, one more than a 32-bit
    // count can hold, hence the limit of 3.
    void aThirtyTwoBitRowHoldsAtMostThreeGb()
    {
        DataSizeSpinBoxLayout narrow(quint32(1024) * 1024 * 1024, QStringLiteral("narrow"));
        QCOMPARE(shown(&narrow), QStringLiteral("1024 Mb"));
        // Unit indexes run B, Kb, Mb, Gb from 0. Changing the unit keeps the number rather than
        // the size, so 1024 Mb would turn into 1024 Gb and is cut to 3.
        narrow.unitBox()->setCurrentIndex(3);
        QCOMPARE(narrow.spinBox()->value(), 3);
        QCOMPARE(narrow.value(), quint64(3221225472));
        // Back in Mb the limit is 1024 again, but the number cut to 3 does not return to 1024.
        narrow.unitBox()->setCurrentIndex(2);
        QCOMPARE(narrow.spinBox()->maximum(), 1024);
        QCOMPARE(narrow.spinBox()->value(), 3);

        // The same number of bytes passed as a 64-bit count gives the wide limit, so 1024 survives
        // the change to Gb.
        DataSizeSpinBoxLayout wide(quint64(1024) * 1024 * 1024, QStringLiteral("wide"));
        wide.unitBox()->setCurrentIndex(3);
        QCOMPARE(wide.spinBox()->maximum(), 1024);
        QCOMPARE(wide.spinBox()->value(), 1024);
    }

    void anUnknownMethodSelectsAndWritesNone()
    {
        appSettings->parametersGroup().defaultMthCmp = QStringLiteral("FASTEST");
        SettingsDialog dialog;
        QCOMPARE(child<QComboBox>(&dialog, "method")->currentText(), QStringLiteral("NONE"));
        dialog.open();
        okButton(dialog)->click();
        QCOMPARE(appSettings->parametersGroup().defaultMthCmp, QStringLiteral("NONE"));
    }

    void theAuthorPageWritesPlainText()
    {
        // The stored markup is rendered when the page is built, so reading it back as plain text
        // drops the tags. The description is set with setPlainText, where the tags are ordinary
        // characters and come back unchanged.
        appSettings->parametersGroup().contacts = QStringLiteral("<b>bold</b> mail");
        SettingsDialog dialog;
        child<QLineEdit>(&dialog, "author")->setText(QStringLiteral("Ann"));
        child<QTextEdit>(&dialog, "description")->setPlainText(QStringLiteral("<i>typed</i>"));
        dialog.open();
        okButton(dialog)->click();
        QCOMPARE(appSettings->parametersGroup().author, QStringLiteral("Ann"));
        QCOMPARE(appSettings->parametersGroup().contacts, QStringLiteral("bold mail"));
        QCOMPARE(appSettings->parametersGroup().description, QStringLiteral("<i>typed</i>"));
    }

    void aDefaultPartSizeBelowOneMebibyteIsRefused_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("refused");
        // 1024 * 1024 is exactly 1048576, the smallest size accepted, which pins the comparison as
        // "less than".
        QTest::newRow("1024 Kb is 1 Mb") << 1024 << 1 << false;
        QTest::newRow("500 Kb") << 500 << 1 << true;
        QTest::newRow("1 B") << 1 << 0 << true;
        // Zero is accepted whatever the unit, because it switches splitting off.
        QTest::newRow("0 is no parts") << 0 << 2 << false;
    }
    void aDefaultPartSizeBelowOneMebibyteIsRefused()
    {
        QFETCH(int, value);
        QFETCH(int, unit);
        QFETCH(bool, refused);
        // The author serves as a probe: accept writes it in the same pass as the sizes, so finding
        // "before" afterwards proves that a refusal wrote nothing.
        appSettings->parametersGroup().author = QStringLiteral("before");
        SettingsDialog dialog;
        dialog.open();
        child<QLineEdit>(&dialog, "author")->setText(QStringLiteral("after"));
        row(dialog, "defaultSplitSize")->unitBox()->setCurrentIndex(unit);
        row(dialog, "defaultSplitSize")->spinBox()->setValue(value);
        BoxAnswers answers{QStringLiteral("Ok"), {}};
        ModalAnswerer answerer(answers.answer());
        okButton(dialog)->click();
        // A refused dialog is still open and raised exactly one box; an accepted one is hidden and
        // raised none.
        QCOMPARE(dialog.isVisible(), refused);
        QCOMPARE(answers.texts.size(), refused ? 1 : 0);
        QCOMPARE(appSettings->parametersGroup().author, refused ? QStringLiteral("before") : QStringLiteral("after"));
    }

    void defaultThenCancelKeepsTheResetInMemory()
    {
        AppSettings::Parameters& parameters = appSettings->parametersGroup();
        // Every value here differs from its default, so a field the reset missed would show up in
        // the comparisons below. The author is set to prove the opposite, that the reset leaves it
        // alone.
        parameters.maxBox = 1024;
        parameters.minFrame = 2048;
        parameters.maxFrame = 4096;
        parameters.maxCache = 8192;
        parameters.optimize = false;
        parameters.defaultMthCmp = QStringLiteral("ZSTD");
        parameters.defaultSplitSize = 1 << 30;
        parameters.author = QStringLiteral("kept");
        SettingsDialog dialog;
        dialog.open();

        BoxAnswers answers{QStringLiteral("Cancel"), {}};
        {
            ModalAnswerer answerer(answers.answer());
            child<QPushButton>(&dialog, "default")->click();
        }
        // Answering Cancel must leave the settings untouched; the method stands in for the whole
        // group.
        QCOMPARE(parameters.defaultMthCmp, QStringLiteral("ZSTD"));

        answers.button = QStringLiteral("Yes");
        {
            ModalAnswerer answerer(answers.answer());
            child<QPushButton>(&dialog, "default")->click();
        }
        QCOMPARE(answers.texts, (QStringList{QStringLiteral("Reset settings to default?"),
                                             QStringLiteral("Reset settings to default?")}));
        QCOMPARE(shown(row(dialog, "maxBox")), QStringLiteral("10 Gb"));
        QCOMPARE(shown(row(dialog, "defaultSplitSize")), QStringLiteral("0 B"));
        QCOMPARE(child<QComboBox>(&dialog, "method")->currentText(), QStringLiteral("NONE"));
        QVERIFY(child<QCheckBox>(&dialog, "optimize")->isChecked());
        // Cancelling the window after a confirmed reset does not restore the earlier values, since
        // the reset went straight into the group that parameters refers to.
        dialog.reject();

        const AppSettings::Parameters defaults;
        QCOMPARE(parameters.maxBox, defaults.maxBox);
        QCOMPARE(parameters.minFrame, defaults.minFrame);
        QCOMPARE(parameters.maxFrame, defaults.maxFrame);
        QCOMPARE(parameters.maxCache, defaults.maxCache);
        QVERIFY(parameters.optimize);
        QCOMPARE(parameters.defaultMthCmp, QStringLiteral("NONE"));
        QCOMPARE(parameters.defaultSplitSize, qint64(0));
        QCOMPARE(parameters.author, QStringLiteral("kept"));
    }

    void theWarningComesOncePerDialogUntilDontShowAgain()
    {
        // Turns the warning, which init switched off, back on. One answerer serves all three
        // dialogs, so the count in texts adds up across them.
        appSettings->parametersGroup().showDangerousMsg = true;
        BoxAnswers answers{QStringLiteral("Ok"), {}};
        ModalAnswerer answerer(answers.answer());
        {
            SettingsDialog dialog;
            auto* tabs = child<QTabWidget>(&dialog, "tabs");
            // Leaving the tab and returning must not warn twice, as the dialog remembers that it
            // has already shown the box.
            tabs->setCurrentIndex(1);
            tabs->setCurrentIndex(0);
            tabs->setCurrentIndex(1);
            QCOMPARE(answers.texts.size(), 1);
            QVERIFY(answers.texts.first().startsWith(QLatin1String("Changing the settings in this window")));
        }
        answers.button = QStringLiteral("Don't show again");
        {
            // A new dialog starts with its own fresh flag, so the warning comes again and the
            // count reaches 2. This time the answer turns it off for good.
            SettingsDialog dialog;
            child<QTabWidget>(&dialog, "tabs")->setCurrentIndex(1);
            QCOMPARE(answers.texts.size(), 2);
        }
        QVERIFY(!appSettings->parametersGroup().showDangerousMsg);
        QCOMPARE(store().value(QStringLiteral("StowboxParameters/showDangerousMsg")).toBool(), false);
        {
            // The third dialog reads the cleared setting and raises no box, so the count stays at
            // 2.
            SettingsDialog dialog;
            child<QTabWidget>(&dialog, "tabs")->setCurrentIndex(1);
            QCOMPARE(answers.texts.size(), 2);
        }
    }
};

int main(int argc, char** argv)
{
    // The application must exist before any widget, and the settings before any test uses
    // appSettings. Locals are destroyed in reverse order, so both outlive the test object.
    Application application(argc, argv);
    AppSettings settings;
    SettingsDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SettingsDialog_test.moc"
