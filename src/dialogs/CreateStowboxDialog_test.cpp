// The create form with its password and author dialogs: part-size defaults and
// getters, the vault lock, the target path (suffix, typed, existing, chosen),
// the refusals that keep the form open, and the round trips of the two small
// dialogs. Modal boxes are answered by the shared answerer.
#include "core/AppSettings.h"
#include "core/Application.h"
#include "dialogs/AuthorEditDialod.h"
#include "dialogs/CreateStowboxDialog.h"
#include "dialogs/PasswordEntry.h"
#include "dialogs/PasswordPromptDialog.h"
#include "dialogs/SetPasswordDialog.h"
#include "platform/Paths.h"
#include "testsupport/ModalAnswerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Drives the create form and its small dialogs through their real widgets, which are found by
// object name. Getter tests only construct a dialog and read it back; tests of the accept checks
// call open and then accept, which skips the file dialog; tests of the chosen path call exec. Each
// blocking call needs its ModalAnswerer in place beforehand, because the answer has to come while
// the call is still running. The settings are one shared object that main creates before the tests
// and init resets, and a dialog reads them in its constructor, so a test must change them before
// building one.
template <class T>
T* child(QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    // Ends the whole run instead of failing one test, which is why callers use the result without
    // a null check.
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Gives the first match, or null when no button has the text; the callers here use it at once. It
// matches the untranslated texts, so the tests run without a translation.
QPushButton* buttonWithText(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Clicks the message-box button with the given text.
std::function<void(QWidget*)> clickBoxButton(const QString& text, QStringList* seen = nullptr)
{
    // The list is held by pointer, so it must outlive the answerer that keeps this function. A
    // window that is not a message box is closed, which lets the blocked call return.
    return [text, seen](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box) {
            widget->close();
            return;
        }
        if (seen)
            seen->append(box->text());
        for (QAbstractButton* button : box->buttons())
            if (button->text() == text) {
                button->click();
                return;
            }
        // With no matching button the box is still ended, so the test goes on to fail at its
        // comparisons instead of hanging in exec.
        box->reject();
    };
}

// True only when every byte was taken; an existing file is emptied first. The folder must already
// be there.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, and init is called before each of these runs.
class CreateStowboxDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Puts the defaults back, so a split size or author stored by one test or row does not
        // reach the next dialog.
        appSettings->parametersGroup() = AppSettings::Parameters();
    }

    void theStoredSplitSizeIsShownByWholeUnits_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<bool>("divided");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("unit");
        // Nothing is stored here, so 500 and Mb are the constructor's own starting values, shown
        // but disabled.
        QTest::newRow("no split") << qint64(0) << false << 500.0 << "Mb";
        QTest::newRow("500 Mb") << qint64(524288000) << true << 500.0 << "Mb";
        // One shift by ten bits turns 1536 into 1, losing 512 bytes. The row after it sits on the
        // loop's strict bound: 1024 is not above 1024, so no shift happens.
        QTest::newRow("1536 drops its remainder") << qint64(1536) << true << 1.0 << "Kb";
        QTest::newRow("1024 stays bytes") << qint64(1024) << true << 1024.0 << "B";
    }
    void theStoredSplitSizeIsShownByWholeUnits()
    {
        QFETCH(qint64, stored);
        QFETCH(bool, divided);
        QFETCH(double, value);
        QFETCH(QString, unit);
        // Must come before the dialog is built, since only the constructor reads the stored size.
        appSettings->parametersGroup().defaultSplitSize = stored;
        CreateStowboxDialog dialog(nullptr, QStringLiteral("box"), QDir::tempPath());
        QCOMPARE(child<QCheckBox>(&dialog, "divide")->isChecked(), divided);
        QCOMPARE(child<QDoubleSpinBox>(&dialog, "partSize")->value(), value);
        QCOMPARE(child<QComboBox>(&dialog, "unit")->currentText(), unit);
        QCOMPARE(child<QDoubleSpinBox>(&dialog, "partSize")->isEnabled(), divided);
        QCOMPARE(child<QComboBox>(&dialog, "unit")->isEnabled(), divided);
        // The field still shows 500 Mb in this case, yet the getter has to report no parts because
        // the spin box is disabled.
        if (!divided)
            QCOMPARE(dialog.partSize(), (QPair<quint64, QString>(0, QString())));
    }

    void thePartSizeIsValueTimesTheUnit_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("unit");
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("unitText");
        // The second column is the combo index, which equals the power of 1024: 500 times 1024
        // squared is 524288000.
        QTest::newRow("500 Mb") << 500.0 << 2 << quint64(524288000) << "B";
        QTest::newRow("1.5 Kb") << 1.5 << 1 << quint64(1536) << "B";
        QTest::newRow("0 means no parts") << 0.0 << 2 << quint64(0) << QString();
        // Half a byte truncates to 0 but keeps its unit, while the row above gives an empty unit.
        // That difference is what lets the form refuse the one and accept the other.
        QTest::newRow("0.5 B truncates") << 0.5 << 0 << quint64(0) << "B";
    }
    void thePartSizeIsValueTimesTheUnit()
    {
        QFETCH(double, value);
        QFETCH(int, unit);
        QFETCH(quint64, bytes);
        QFETCH(QString, unitText);
        CreateStowboxDialog dialog(nullptr, QStringLiteral("box"), QDir::tempPath());
        // Ticking enables the spin box; without it partSize would return zero whatever value is
        // set next.
        child<QCheckBox>(&dialog, "divide")->setChecked(true);
        child<QDoubleSpinBox>(&dialog, "partSize")->setValue(value);
        child<QComboBox>(&dialog, "unit")->setCurrentIndex(unit);
        QCOMPARE(dialog.partSize(), (QPair<quint64, QString>(bytes, unitText)));
    }

    void theVaultLocksReadOnlyAndGivesItsStateBack_data()
    {
        QTest::addColumn<bool>("readOnlyBefore");
        // Both starting states are needed: with this one, a vault that left its forced tick behind
        // would fail, and with the next, one that cleared the tick on unlocking would fail.
        QTest::newRow("read only was off") << false;
        QTest::newRow("read only was on") << true;
    }
    void theVaultLocksReadOnlyAndGivesItsStateBack()
    {
        QFETCH(bool, readOnlyBefore);
        CreateStowboxDialog dialog(nullptr, QStringLiteral("box"), QDir::tempPath());
        auto* vault = child<QCheckBox>(&dialog, "vault");
        auto* readOnly = child<QCheckBox>(&dialog, "readOnly");
        // Has to be set before the vault is ticked, because the form saves the state at that
        // moment.
        readOnly->setChecked(readOnlyBefore);
        vault->setChecked(true);
        QVERIFY(readOnly->isChecked());
        QVERIFY(!readOnly->isEnabled());
        QVERIFY(dialog.isVault());
        QVERIFY(dialog.isReadOnly());
        vault->setChecked(false);
        QCOMPARE(readOnly->isChecked(), readOnlyBefore);
        QVERIFY(readOnly->isEnabled());
        QCOMPARE(dialog.isReadOnly(), readOnlyBefore);
    }

    void theSuffixTestIsExactCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("with suffix") << "box.sbx" << "box.sbx";
        // The comparison is case-sensitive, so ".SBX" does not count as the suffix and a second
        // one is added.
        QTest::newRow("upper case suffix") << "box.SBX" << "box.SBX.sbx";
        QTest::newRow("without suffix") << "box" << "box.sbx";
    }
    void theSuffixTestIsExactCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const QString dir = QDir::tempPath();
        CreateStowboxDialog dialog(nullptr, name, dir);
        QCOMPARE(child<QLineEdit>(&dialog, "path")->text(),
                 platform::nativeSeparators(platform::joinPath(dir, shown)));
    }

    void aTypedPathIsTheTargetAndAlwaysEndsInTheSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("target");
        QTest::newRow("report") << "report" << "report.sbx";
        // A foreign extension is kept and the suffix goes after it. The next row already ends in
        // the suffix once, so nothing is added.
        QTest::newRow("report.pdf") << "report.pdf" << "report.pdf.sbx";
        QTest::newRow("box.sbx.sbx") << "box.sbx.sbx" << "box.sbx.sbx";
    }
    void aTypedPathIsTheTargetAndAlwaysEndsInTheSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, target);
        QTemporaryDir dir;
        CreateStowboxDialog dialog(nullptr, QStringLiteral("box"), dir.path());
        child<QLineEdit>(&dialog, "path")->setText(platform::joinPath(dir.path(), typed));
        // The form is never accepted here, so this shows that filePath completes the typed name by
        // itself. Absolute paths on both sides keep the way separators are written out of the
        // comparison.
        QCOMPARE(dialog.filePath().absoluteFilePath(), QFileInfo(platform::joinPath(dir.path(), target)).absoluteFilePath());
    }

    void cancellingTheFileDialogRejectsWithoutTheForm()
    {
        CreateStowboxDialog dialog(nullptr, QStringLiteral("box"), QDir::tempPath());
        QStringList seen;
        ModalAnswerer answerer([&seen](QWidget* widget) {
            // Records the class of each window that comes up. If the form followed the cancelled
            // file dialog, a second name would appear in the list.
            seen.append(QString::fromLatin1(widget->metaObject()->className()));
            qobject_cast<QDialog*>(widget)->reject();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(seen, QStringList{QStringLiteral("QFileDialog")});
    }

    // The expected run is: exec opens the file dialog, its accept raises the overwrite question,
    // yes closes both, and the form then accepts without a box, because the chosen path equals the
    // confirmed one.
    void aChosenFileIsShownAndAnExistingOneIsNotAskedForTwice()
    {
        QTemporaryDir dir;
        const QString existing = platform::joinPath(dir.path(), QStringLiteral("old.sbx"));
        QVERIFY(writeFile(existing, "old"));
        CreateStowboxDialog dialog(nullptr, QStringLiteral("box"), dir.path());
        QStringList seen;
        // A timer is not re-entered: the overwrite question that the file
        // dialog asks from within the first answer needs an answerer of its own.
        ModalAnswerer forms([&](QWidget* widget) {
            if (auto* files = qobject_cast<QFileDialog*>(widget)) {
                seen.append(QStringLiteral("QFileDialog"));
                // selectFile leaves a focused name field alone.
                files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(existing);
                // QFileDialog's own accept is protected, so the call goes through the base class;
                // being virtual, it still runs the file dialog's version, with its overwrite
                // question.
                static_cast<QDialog*>(files)->accept();
            } else if (widget == &dialog) {
                dialog.accept();
            }
        });
        ModalAnswerer boxes([&](QWidget* widget) {
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                seen.append(QStringLiteral("QMessageBox"));
                // The file dialog's question has a standard Yes button. The form's boxes add
                // theirs by text and role, so the lookup gives null there and accept closes the
                // box; either kind is counted.
                box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
            }
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.filePath().absoluteFilePath(), QFileInfo(existing).absoluteFilePath());
        // The file dialog asked once; the form asked nothing more.
        QCOMPARE(seen.count(QStringLiteral("QMessageBox")), 1);
        QCOMPARE(child<QLineEdit>(&dialog, "path")->text(), platform::nativeSeparators(existing));
        // That yes is the create's leave to replace the file.
        QVERIFY(dialog.replaceConfirmed());
    }

    // The file dialog asks about replacing only a file that is there: a new
    // name it gave is no leave to replace a file that comes later.
    void aChosenNewNameIsNoLeaveToReplace()
    {
        QTemporaryDir dir;
        const QString fresh = platform::joinPath(dir.path(), QStringLiteral("fresh.sbx"));
        CreateStowboxDialog dialog(nullptr, QStringLiteral("box"), dir.path());
        // No second answerer is needed, as neither the file dialog nor the form should ask about a
        // name that is not there yet.
        ModalAnswerer forms([&](QWidget* widget) {
            if (auto* files = qobject_cast<QFileDialog*>(widget)) {
                files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fresh);
                static_cast<QDialog*>(files)->accept();
            } else if (widget == &dialog) {
                dialog.accept();
            }
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.filePath().absoluteFilePath(), QFileInfo(fresh).absoluteFilePath());
        // The chosen path did not exist, so choosePath stored no confirmation.
        QVERIFY(!dialog.replaceConfirmed());
    }

    void aTypedPathNamingAFileAsksBeforeItIsReplaced_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("no keeps the form") << "No" << false;
        QTest::newRow("yes accepts") << "Yes" << true;
    }
    void aTypedPathNamingAFileAsksBeforeItIsReplaced()
    {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        const QString existing = platform::joinPath(dir.path(), QStringLiteral("report.sbx"));
        // The content is three bytes long, which the size check at the end uses to see that the
        // form left the file alone.
        QVERIFY(writeFile(existing, "old"));
        CreateStowboxDialog dialog(nullptr, QStringLiteral("box"), dir.path());
        // Shows the form without exec, so no file dialog comes first and the path counts as typed.
        dialog.open();
        // Typed without the suffix on purpose: the question can come up only if the form adds
        // ".sbx" before it looks for the file.
        child<QLineEdit>(&dialog, "path")->setText(platform::joinPath(dir.path(), QStringLiteral("report")));
        QStringList seen;
        ModalAnswerer answerer(clickBoxButton(answer, &seen));
        dialog.accept();
        QCOMPARE(seen, QStringList{QStringLiteral("The file already exists")});
        // The result starts as Rejected and a no does not touch it, so comparing with Accepted
        // covers both rows.
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog.isVisible(), !accepted);
        // The completed name stays in the field even after a no. The file still holds its three
        // bytes after a yes as well.
        QCOMPARE(child<QLineEdit>(&dialog, "path")->text(), existing);
        QCOMPARE(QFile(existing).size(), qint64(3));
        QCOMPARE(dialog.replaceConfirmed(), accepted);
    }

    void aPartSizeBelowOneMebibyteKeepsTheFormOpen_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("refused");
        // 500 Kb is 512000 bytes, below the minimum of 1048576.
        QTest::newRow("500 Kb") << qint64(0) << 500.0 << 1 << true;
        QTest::newRow("0.5 B") << qint64(0) << 0.5 << 0 << true;
        // The value and unit of -1 mean: leave the fields as the constructor filled them. The
        // stored 1536 is shown as 1 Kb, so the form judges 1024 bytes.
        QTest::newRow("stored 1536 shown as 1 Kb") << qint64(1536) << -1.0 << -1 << true;
        // Exactly the minimum, 1048576 bytes, is still accepted.
        QTest::newRow("1 Mb") << qint64(0) << 1.0 << 2 << false;
        QTest::newRow("0 is no parts") << qint64(0) << 0.0 << 2 << false;
    }
    void aPartSizeBelowOneMebibyteKeepsTheFormOpen()
    {
        QFETCH(qint64, stored);
        QFETCH(double, value);
        QFETCH(int, unit);
        QFETCH(bool, refused);
        appSettings->parametersGroup().defaultSplitSize = stored;
        // An empty folder means that box.sbx does not exist, so no replace question can add to the
        // count of boxes.
        QTemporaryDir dir;
        CreateStowboxDialog dialog(nullptr, QStringLiteral("box"), dir.path());
        dialog.open();
        child<QCheckBox>(&dialog, "divide")->setChecked(true);
        // Skipped for the row that tests the stored size. In the other rows the value is set after
        // the tick above, which enables the controls.
        if (value >= 0) {
            child<QDoubleSpinBox>(&dialog, "partSize")->setValue(value);
            child<QComboBox>(&dialog, "unit")->setCurrentIndex(unit);
        }
        QStringList seen;
        ModalAnswerer answerer(clickBoxButton(QStringLiteral("Ok"), &seen));
        dialog.accept();
        QCOMPARE(dialog.isVisible(), refused);
        // One box for a refusal and none otherwise, so a second question slipping in would fail
        // the row too.
        QCOMPARE(seen.size(), refused ? 1 : 0);
    }

    void theVaultQuestionDecidesWhetherTheFormCloses_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("no") << "No" << false;
        QTest::newRow("yes") << "Yes" << true;
    }
    void theVaultQuestionDecidesWhetherTheFormCloses()
    {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        CreateStowboxDialog dialog(nullptr, QStringLiteral("box"), dir.path());
        dialog.open();
        // Ticking the vault is enough to raise the question. The path is new and dividing is off,
        // so the two earlier checks pass silently.
        child<QCheckBox>(&dialog, "vault")->setChecked(true);
        QStringList seen;
        ModalAnswerer answerer(clickBoxButton(answer, &seen));
        dialog.accept();
        QCOMPARE(seen, QStringList{QStringLiteral("Create the stowbox as a vault?")});
        QCOMPARE(dialog.isVisible(), !accepted);
        // Holds for both answers: a no keeps the form open with the vault still ticked, and the
        // next accept would ask again.
        QVERIFY(dialog.isVault());
    }

    void theAuthorRecordStartsFromTheSettingsWithoutTheirDescription()
    {
        AppSettings::Parameters& parameters = appSettings->parametersGroup();
        parameters.author = QStringLiteral("Ann");
        parameters.contacts = QStringLiteral("ann@example.org");
        parameters.copyright = QStringLiteral("(c) Ann");
        // Stored only to show that it is left out: the record's description must be empty at the
        // end.
        parameters.description = QStringLiteral("not used");
        CreateStowboxDialog dialog(nullptr, QStringLiteral("box"), QDir::tempPath());
        const orvik::Pyxa::info_t info = dialog.authorInfo();
        QCOMPARE(QString::fromStdString(info.author), parameters.author);
        QCOMPARE(QString::fromStdString(info.contacts), parameters.contacts);
        QCOMPARE(QString::fromStdString(info.copyright), parameters.copyright);
        QVERIFY(info.description.empty());
    }

    void theAuthorDialogFillsTheRecordOnlyWhenAccepted()
    {
        CreateStowboxDialog dialog(nullptr, QStringLiteral("box"), QDir::tempPath());
        bool accept = false;
        // The flag is captured by reference, so the same answerer cancels on the first click and
        // accepts on the second.
        ModalAnswerer answerer([&accept](QWidget* widget) {
            auto* author = qobject_cast<AuthorEditDialod*>(widget);
            if (!author) {
                widget->close();
                return;
            }
            child<QLineEdit>(author, "author")->setText(QStringLiteral("Bo"));
            // Entered as plain text, so the tags are characters of the description and must come
            // back unchanged.
            child<QTextEdit>(author, "description")->setPlainText(QStringLiteral("<b>typed</b>"));
            accept ? author->accept() : author->reject();
        });
        child<QPushButton>(&dialog, "authorDetails")->click();
        // Click returns only after the author dialog has closed. The author is still empty because
        // init reset the settings and the cancelled entry was dropped.
        QVERIFY(dialog.authorInfo().author.empty());
        accept = true;
        child<QPushButton>(&dialog, "authorDetails")->click();
        QCOMPARE(dialog.authorInfo().author, std::string("Bo"));
        QCOMPARE(dialog.authorInfo().description, std::string("<b>typed</b>"));
    }

    void thePasswordDialogIsTheOnlyWayToEncryptAndStartsFromTheLastAnswer()
    {
        CreateStowboxDialog dialog(nullptr, QStringLiteral("box"), QDir::tempPath());
        QString action = QStringLiteral("cancel-256");
        QStringList shown;
        // One answerer serves three rounds, steered by the action string: choose 256 bit and
        // cancel, set a password, then accept empty entries.
        ModalAnswerer answerer([&](QWidget* widget) {
            auto* password = qobject_cast<SetPasswordDialog*>(widget);
            if (!password) {
                widget->close();
                return;
            }
            // Taken before anything is typed, so it records what the dialog started with, as the
            // first and second entry joined by a bar.
            shown.append(child<QLineEdit>(password, "password")->text() + QLatin1Char('|') +
                         child<QLineEdit>(password, "confirm")->text());
            // Done in every round, the cancelled one included, so that the cancel has a changed
            // key size to discard.
            for (QRadioButton* radio : password->findChildren<QRadioButton*>())
                if (radio->text() == QLatin1String("256 bit"))
                    radio->click();
            if (action == QLatin1String("cancel-256")) {
                password->reject();
                return;
            }
            const QString text = action == QLatin1String("set") ? QStringLiteral("s3cret") : QString();
            child<QLineEdit>(password, "password")->setText(text);
            child<QLineEdit>(password, "confirm")->setText(text);
            buttonWithText(password, QStringLiteral("Ok"))->click();
        });
        child<QPushButton>(&dialog, "setPassword")->click();
        QVERIFY(!dialog.isEncrypt());
        // Still the form's initial size, though 256 bit was chosen before the cancel.
        QCOMPARE(dialog.keySize(), quint16(128));

        action = QStringLiteral("set");
        child<QPushButton>(&dialog, "setPassword")->click();
        QVERIFY(dialog.isEncrypt());
        QCOMPARE(dialog.password(), QStringLiteral("s3cret"));
        QCOMPARE(dialog.keySize(), quint16(256));

        action = QStringLiteral("empty");
        child<QPushButton>(&dialog, "setPassword")->click();
        // Both entries open with the password of the round before. Accepting them empty then turns
        // encryption off.
        QCOMPARE(shown.last(), QStringLiteral("s3cret|s3cret"));
        QVERIFY(!dialog.isEncrypt());
    }

    void differentEntriesShowTheMismatchAndKeepThePasswordDialogOpen()
    {
        SetPasswordDialog dialog(QString(), 128);
        // A child of a hidden window is never visible, so the checks on the mismatch label mean
        // something only once the dialog is open.
        dialog.open();
        auto* first = child<QLineEdit>(&dialog, "password");
        auto* second = child<QLineEdit>(&dialog, "confirm");
        auto* mismatch = child<QLabel>(&dialog, "mismatch");
        QVERIFY(!mismatch->isVisible());
        QCOMPARE(mismatch->palette().color(QPalette::Active, QPalette::WindowText), QColor(QStringLiteral("#F44336")));
        QCOMPARE(first->echoMode(), QLineEdit::Password);
        first->setText(QStringLiteral("abc"));
        // Differs from the first entry in case alone, so a comparison that ignored case would let
        // it through.
        second->setText(QStringLiteral("abC"));
        buttonWithText(&dialog, QStringLiteral("Ok"))->click();
        QVERIFY(dialog.isVisible());
        QVERIFY(mismatch->isVisible());
        // Correcting one entry is enough; the same Ok button then closes the dialog, which shows
        // that the refusal left it usable.
        second->setText(QStringLiteral("abc"));
        buttonWithText(&dialog, QStringLiteral("Ok"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.password(), QStringLiteral("abc"));
    }

    void whiteSpaceCanBeNeitherTypedNorPasted()
    {
        SetPasswordDialog dialog(QString(), 128);
        auto* first = child<QLineEdit>(&dialog, "password");
        // Typed characters are judged one by one, so the letters around the space and the tab
        // still arrive.
        QTest::keyClicks(first, QStringLiteral("a b\tc"));
        QCOMPARE(first->text(), QStringLiteral("abc"));
        auto* second = child<QLineEdit>(&dialog, "confirm");
        QGuiApplication::clipboard()->setText(QStringLiteral("x y"));
        second->paste();
        // A paste is refused as a whole: "x y" leaves the entry empty and is not reduced to "xy".
        // The clean paste after it goes in.
        QCOMPARE(second->text(), QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("xy"));
        second->paste();
        QCOMPARE(second->text(), QStringLiteral("xy"));
        // One check box governs both entries.
        child<QCheckBox>(&dialog, "show")->setChecked(true);
        QCOMPARE(first->echoMode(), QLineEdit::Normal);
        QCOMPARE(second->echoMode(), QLineEdit::Normal);
    }

    // Every entry that takes a container's password has the rule of the create form,
    // and says so when it refuses a character, until the text changes to one that
    // holds none: any white space of Unicode, since a no-break or an ideographic
    // space looks like the blank the prompt refuses.
    void whiteSpaceIsRefusedAloudInEveryPasswordEntry_data()
    {
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("space");
        // Four rows use the ordinary space. The loops below add three entries times two other
        // spaces times three ways of entering, 18 more, for 22 in all.
        QTest::newRow("create form, first entry, typed") << false << "password" << "typed" << " ";
        QTest::newRow("create form, second entry, pasted") << false << "confirm" << "pasted" << " ";
        QTest::newRow("open prompt, typed") << true << "password" << "typed" << " ";
        QTest::newRow("open prompt, pasted") << true << "password" << "pasted" << " ";
        const struct {
            const char* name;
            bool prompt;
            const char* entry;
        } entries[] = {
            {"create form, first entry", false, "password"},
            {"create form, second entry", false, "confirm"},
            {"open prompt", true, "password"},
        };
        const struct {
            const char* name;
            QChar space;
        } spaces[] = {{"U+00A0", QChar(0x00A0)}, {"U+3000", QChar(0x3000)}};
        for (const auto& e : entries)
            for (const auto& c : spaces)
                for (const char* how : {"typed", "pasted", "input method"})
                    QTest::addRow("%s, %s, %s", e.name, c.name, how)
                        << e.prompt << QString::fromLatin1(e.entry) << QString::fromLatin1(how) << QString(c.space);
    }
    void whiteSpaceIsRefusedAloudInEveryPasswordEntry()
    {
        QFETCH(bool, prompt);
        QFETCH(QString, entry);
        QFETCH(QString, how);
        QFETCH(QString, space);
        // Held as a plain QDialog so that both dialogs go through the same steps; the entry is
        // found by name.
        std::unique_ptr<QDialog> dialog;
        if (prompt)
            dialog = std::make_unique<PasswordPromptDialog>(QStringLiteral("Password"), QStringLiteral("Enter password:"));
        else
            dialog = std::make_unique<SetPasswordDialog>(QString(), 128);
        // The hints are judged by isVisible, which stays false in a dialog that has not been
        // shown.
        dialog->show();
        auto* edit = child<QLineEdit>(dialog.get(), entry.toLatin1().constData());
        auto visibleHints = [&dialog] {
            QList<QLabel*> shown;
            // There may be several labels of this name, so only the visible ones count. This is
            // how a hint under the wrong entry, or under both, would be noticed.
            for (QLabel* label : dialog->findChildren<QLabel*>(QStringLiteral("refusalHint")))
                if (label->isVisible())
                    shown.append(label);
            return shown;
        };
        QVERIFY(visibleHints().isEmpty());
        // What a keyboard sends: the character as the key's text, as a layout with
        // such a space gives it; the test's own key clicks carry Latin-1 only.
        const auto type = [edit](const QString& text) {
            for (const QChar c : text) {
                // Qt's key codes for Latin letters and digits equal the upper-case character, so
                // "s" is sent as the code of "S" with "s" as its text. Other characters get an
                // unknown key and rely on the text.
                QKeyEvent press(QEvent::KeyPress, c.isLetterOrNumber() ? int(c.toUpper().unicode()) : int(Qt::Key_unknown),
                                Qt::NoModifier, QString(c));
                QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
                // sendEvent delivers before it returns, so the entry's text can be checked
                // straight after typing.
                QApplication::sendEvent(edit, &press);
                QApplication::sendEvent(edit, &release);
            }
        };
        const auto commit = [edit](const QString& text) {
            QInputMethodEvent event;
            // An input method hands over finished text without key presses, so a filter on key
            // events alone would miss it.
            event.setCommitString(text);
            QApplication::sendEvent(edit, &event);
        };

        // Up to the refusal: the text holds what came before it, never the space.
        QString before;
        if (how == QLatin1String("pasted")) {
            QGuiApplication::clipboard()->setText(QStringLiteral("Pässwort") + space + QStringLiteral("1"));
            edit->paste();
        } else if (how == QLatin1String("typed")) {
            type(QStringLiteral("Passwort") + space);
            before = QStringLiteral("Passwort");
        } else {
            edit->setFocus();
            commit(QStringLiteral("Passwort"));
            commit(space);
            before = QStringLiteral("Passwort");
        }
        QCOMPARE(edit->text(), before);
        // A label that has just become visible gets its place from the layout, which would
        // otherwise wait for the event loop. The positions below need it now.
        dialog->layout()->activate();
        const QList<QLabel*> hints = visibleHints();
        QCOMPARE(hints.size(), 1);
        QCOMPARE(hints.first()->text(), passwords::refusalText());
        QCOMPARE(hints.first()->textFormat(), Qt::PlainText);
        // Under the entry that refused, before anything else.
        const QRect entryBox(edit->mapTo(dialog.get(), QPoint(0, 0)), edit->size());
        const QRect hintBox(hints.first()->mapTo(dialog.get(), QPoint(0, 0)), hints.first()->size());
        // QRect's bottom is the last row inside it. An entry at 40 with height 20 ends at 59, so
        // the hint's top may lie from 59 to 78: below the entry, with less than its height between
        // them.
        QVERIFY(hintBox.top() >= entryBox.bottom());
        QVERIFY(hintBox.top() - entryBox.bottom() < entryBox.height());

        // The user goes on: the text changes and holds no white space, so the
        // hint has nothing left to explain.
        if (how == QLatin1String("input method"))
            commit(QStringLiteral("1"));
        else
            type(QStringLiteral("1"));
        // The new character joins what was kept: "Passwort1" after typing or committing, and just
        // "1" after the refused paste.
        QCOMPARE(edit->text(), before + QStringLiteral("1"));
        QCOMPARE(visibleHints(), QList<QLabel*>());
    }

    // A path from the field reaches a box as the characters typed, never as markup.
    void aTypedPathIsShownAsWrittenInItsBox_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("heading");
        QTest::newRow("a folder at the path") << true << "The path names a folder";
        QTest::newRow("a file at the path") << false << "The file already exists";
    }
    void aTypedPathIsShownAsWrittenInItsBox()
    {
        QFETCH(bool, folder);
        QFETCH(QString, heading);
        QTemporaryDir dir;
        // Angle brackets in a file name need a file system that allows them. Read as markup, they
        // would vanish from the box's text.
        const QString target = platform::joinPath(dir.path(), QStringLiteral("<b>bold<b>.sbx"));
        // The kind of thing at the path selects the box: a folder leads to the refusal, a file to
        // the replace question.
        QVERIFY(folder ? QDir().mkpath(target) : writeFile(target, "old"));
        CreateStowboxDialog dialog(nullptr, QStringLiteral("box"), dir.path());
        dialog.open();
        child<QLineEdit>(&dialog, "path")->setText(target);
        QStringList seen;
        ModalAnswerer answerer([&seen](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            // The name Qt gives to its own label for the informative text, where the details with
            // the path are shown.
            auto* label = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")) : nullptr;
            // Recorded only if the box and the label both use plain text; with rich text in
            // either, the list stays empty and the size check fails.
            if (label && box->textFormat() == Qt::PlainText && label->textFormat() == Qt::PlainText)
                seen.append(box->text() + QLatin1Char('|') + box->informativeText());
            if (box)
                box->reject();
            else
                widget->close();
        });
        dialog.accept();
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.first().startsWith(heading + QLatin1Char('|')), qPrintable(seen.first()));
        QVERIFY2(seen.first().contains(target), qPrintable(seen.first()));
        QVERIFY(dialog.isVisible());
    }

    // The question's lines are made 64 columns wide; the box shows them as they are.
    void theVaultQuestionKeepsItsLines()
    {
        QTemporaryDir dir;
        CreateStowboxDialog dialog(nullptr, QStringLiteral("box"), dir.path());
        dialog.open();
        child<QCheckBox>(&dialog, "vault")->setChecked(true);
        QStringList lines;
        // -1 means no label was seen, 0 that a line was wider than the label, and 1 that every
        // line fits. A box that never came therefore fails the check as well.
        int roomy = -1;
        ModalAnswerer answerer([&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            auto* label = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")) : nullptr;
            if (label) {
                lines = box->informativeText().split(QLatin1Char('\n'));
                roomy = 1;
                for (const QString& line : lines)
                    if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width())
                        roomy = 0;
            }
            // Closing is not a yes, so accept returns with the form still open.
            widget->close();
        });
        dialog.accept();
        // A text in one piece would give a single line, and the width check alone would not show
        // that the breaks are there.
        QVERIFY(lines.size() > 1);
        QCOMPARE(roomy, 1);
    }

    void theKeySizeButtonStartsSelectedAndSetsTheSize_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("checked");
        QTest::newRow("128") << 128 << "128 bit";
        QTest::newRow("192") << 192 << "192 bit";
        QTest::newRow("256") << 256 << "256 bit";
        // No button stands for 100, so none is selected, and the size is handed back unchanged
        // until the user picks one.
        QTest::newRow("other") << 100 << QString();
    }
    void theKeySizeButtonStartsSelectedAndSetsTheSize()
    {
        QFETCH(int, start);
        QFETCH(QString, checked);
        SetPasswordDialog dialog(QStringLiteral("pw"), quint16(start));
        QString selected;
        QRadioButton* b192 = nullptr;
        for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
            if (radio->isChecked())
                selected = radio->text();
            if (radio->text() == QLatin1String("192 bit"))
                b192 = radio;
        }
        QCOMPARE(selected, checked);
        QCOMPARE(dialog.keySize(), quint16(start));
        // In the row that starts at 192 this clicks the button already selected, and the size must
        // stay as it is.
        b192->click();
        QCOMPARE(dialog.keySize(), quint16(192));
        // The password passed in fills both entries, so accepting without typing keeps it.
        QCOMPARE(child<QLineEdit>(&dialog, "password")->text(), QStringLiteral("pw"));
        QCOMPARE(child<QLineEdit>(&dialog, "confirm")->text(), QStringLiteral("pw"));
    }

    void theAuthorDialogGivesBackPlainText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // An empty typed column means the row tests what the dialog makes of stored text: tags are
        // rendered, and only their text is returned.
        QTest::newRow("stored html comes back as its text") << "<p>Hello <b>world</b></p>" << QString() << "Hello world";
        // Typed tags and entities are not interpreted, so the result equals the input character
        // for character.
        QTest::newRow("typed markup comes back literally") << QString() << "<i>x</i> &amp;" << "<i>x</i> &amp;";
        QTest::newRow("plain stays plain") << "line one\nline two" << QString() << "line one\nline two";
    }
    void theAuthorDialogGivesBackPlainText()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        orvik::Pyxa::info_t info;
        info.author = "Ann";
        info.copyright = "(c)";
        // The same stored text goes into contacts and description, so one row covers both fields.
        info.contacts = stored.toStdString();
        info.description = stored.toStdString();
        AuthorEditDialod dialog(info);
        QCOMPARE(dialog.author(), QStringLiteral("Ann"));
        QCOMPARE(dialog.copyright(), QStringLiteral("(c)"));
        auto* contacts = child<QTextEdit>(&dialog, "contacts");
        if (!typed.isEmpty()) {
            // Sent key by key, as a user would type it, and into contacts only; the description is
            // compared just in the rows with stored text.
            QTest::keyClicks(contacts, typed);
            QCOMPARE(dialog.contacts(), result);
        } else {
            QCOMPARE(dialog.contacts(), result);
            QCOMPARE(dialog.description(), result);
        }
        QVERIFY(child<QTextEdit>(&dialog, "description")->placeholderText().contains(QLatin1String("HTML markup")));
    }
};

int main(int argc, char** argv)
{
    // The application object must exist before any widget is built, and the settings before init
    // first uses them. Being locals, they are destroyed in reverse order after the run.
    Application application(argc, argv);
    AppSettings settings;
    CreateStowboxDialogTest test;
    // Returns zero when all tests passed, so the process's exit code tells a test runner the
    // outcome.
    return QTest::qExec(&test, argc, argv);
}

#include "CreateStowboxDialog_test.moc"
