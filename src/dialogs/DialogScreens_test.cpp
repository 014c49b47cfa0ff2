// Screenshots of every dialog of this folder, light and dark, for a person to look
// at: run under Xvfb with STOWBOX_SHOTS set to a directory, e.g.
//   Xvfb :96 -screen 0 1280x1024x24 & DISPLAY=:96 QT_QPA_PLATFORM=xcb STOWBOX_SHOTS=shots build/src/DialogScreens_test
// Each dialog is put on screen and its window saved with ImageMagick's import.
// Without STOWBOX_SHOTS (the normal test run) every shot is skipped.
#include "core/AppSettings.h"
#include "core/AppTables.h"
#include "core/Application.h"
#include "core/StowboxCore.h"
#include "dialogs/AuthorEditDialod.h"
#include "dialogs/CreateStowboxDialog.h"
#include "dialogs/DiagnosticDialog.h"
#include "dialogs/DonateCoinDialog.h"
#include "dialogs/InfoDialog.h"
#include "dialogs/InfoStowboxDialog.h"
#include "dialogs/LicenseDialog.h"
#include "dialogs/SetPasswordDialog.h"
#include "dialogs/SettingsDialog.h"
#include "dialogs/SupportUsDialog.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Drives each dialog into a chosen state and saves a picture of its window. initTestCase prepares
// settings, coin prices and a loaded encrypted container once; dialogs_data then lists the cases,
// and for each row dialogs sets the colours, has make build the dialog, operates its widgets and
// calls shoot. The core and the coin table are shared by all rows, so what make writes there
// remains for later rows.
class DialogScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        _shots = qEnvironmentVariable("STOWBOX_SHOTS");
        // Skipping here also skips the dialogs rows, so they never run with _settings and _core
        // still null.
        if (_shots.isEmpty())
            QSKIP("STOWBOX_SHOTS is not set");
        QDir().mkpath(_shots);
        _settings = std::make_unique<AppSettings>();
        _settings->parametersGroup().showDangerousMsg = false;
        _settings->parametersGroup().defaultSplitSize = 524288000;
        _settings->parametersGroup().author = QStringLiteral("Ann Example");
        _settings->parametersGroup().contacts = QStringLiteral("ann@example.org");
        _core = std::make_unique<StowboxCore>();
        // Changes the global table itself, so the prices hold for the whole run; make later sets
        // another price for the coin it opens.
        for (CryptoWallet& coin : DonationCoinTable)
            coin.usdPrice = 1;
        const fixtures::Container box =
            fixtures::makeContainer(_dir.filePath(QStringLiteral("box")), fixtures::Kind::Encrypted, QStringLiteral("holiday"));
        QVERIFY(!box.path.isEmpty());
        // Created before the load begins so that a signal sent early in it is not missed. The
        // password is likewise set ahead of loadStowbox, since the container is encrypted.
        CoreSignals signals_(_core.get());
        _core->setPassword(box.password, 256);
        _core->loadStowbox(box.path);
        QVERIFY(signals_.waitFinished());
    }

    // Gives 14 names in two colour schemes, 28 rows. A name is matched again in dialogs and make,
    // partly by prefix, and the row's tag becomes the picture's file name, as in
    // "create-dark.png".
    void dialogs_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("dark");
        const QStringList names{"create", "password", "password-hint", "password-hint-gone", "author", "settings-author", "settings-stowbox", "properties",
                                "diagnostic", "about", "licence-read", "licence-first", "support", "donate-qr"};
        for (const QString& name : names)
            for (bool dark : {false, true})
                QTest::newRow(qPrintable(name + (dark ? "-dark" : "-light"))) << name << dark;
    }
    void dialogs()
    {
        QFETCH(QString, which);
        QFETCH(bool, dark);
        // Has to come before make: dialog code such as DiagnosticDialog reads its colours from
        // AppSettings while being constructed, and would keep those of the previous row.
        app()->applyColorScheme(dark ? Application::ColorScheme::Dark : Application::ColorScheme::Light);
        std::unique_ptr<QDialog> dialog = make(which);
        // Unlike exec, open returns at once, which lets the test go on to operate the dialog.
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Both settings cases build the same dialog; this one moves to the second tab, while
        // "settings-author" stays on the tab it opens with.
        if (which == QLatin1String("settings-stowbox"))
            dialog->findChild<QTabWidget*>()->setCurrentIndex(1);
        // Compared in full, because the hint cases begin with the same word. Only the entry named
        // "password" is filled before Ok is pressed; "confirm" is left as it was.
        if (which == QLatin1String("password")) {
            dialog->findChild<QLineEdit*>(QStringLiteral("password"))->setText(QStringLiteral("one"));
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Ok"))
                    button->click();
        }
        if (which.startsWith(QLatin1String("password-hint"))) {
            // A space typed into both entries, refused; then, for the second shot,
            // one more letter in each.
            for (const char* name : {"password", "confirm"}) {
                auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(name));
                // Key events pass through the entry's input handling as real typing does, which
                // setText would bypass.
                QTest::keyClicks(edit, QStringLiteral("secret "));
                if (which.endsWith(QLatin1String("gone")))
                    QTest::keyClicks(edit, QStringLiteral("1"));
            }
        }
        if (which == QLatin1String("donate-qr"))
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Generate QR Code"))
                    button->click();
        // The licence keeps the size its constructor gave; the others show at their hint.
        if (!which.startsWith(QLatin1String("licence")))
            dialog->adjustSize();
        shoot(dialog.get(), QString::fromLatin1(QTest::currentDataTag()));
        dialog->reject();
    }

private:
    // Returns a dialog owned by the caller, not yet shown. The prefix tests let several cases
    // share one dialog class, and a name that matches no test ends up at the donation dialog, so a
    // new case needs its own branch above that.
    std::unique_ptr<QDialog> make(const QString& which)
    {
        if (which == QLatin1String("create")) {
            auto dialog = std::make_unique<CreateStowboxDialog>(nullptr, QStringLiteral("holiday"), _dir.path());
            dialog->findChild<QCheckBox*>(QStringLiteral("vault"))->setChecked(true);
            return dialog;
        }
        if (which.startsWith(QLatin1String("password")))
            return std::make_unique<SetPasswordDialog>(QString(), quint16(256));
        if (which == QLatin1String("author")) {
            orvik::Pyxa::info_t info;
            info.author = "Ann Example";
            info.copyright = "© 2026 Ann Example";
            info.contacts = "ann@example.org\n+1 555 0100";
            info.description = "<p>Holiday photos, <b>2026</b>.</p>";
            return std::make_unique<AuthorEditDialod>(info);
        }
        if (which.startsWith(QLatin1String("settings")))
            return std::make_unique<SettingsDialog>();
        if (which == QLatin1String("properties")) {
            // Starts from the container's own details and replaces four texts. They must be stored
            // in the core before the dialog is made, as InfoStowboxDialog is passed nothing.
            orvik::Pyxa::info_t info = _core->veltra()->info(std::string());
            // The markup here and the local file references in the description let the picture
            // show how the dialog renders such texts.
            info.author = "Ann Example <img src=\"file:///etc/hostname\">";
            info.contacts = "ann@example.org";
            info.copyright = "© 2026 Ann Example";
            info.description = "<p>Holiday photos of <b>2026</b>, sorted by day.</p><p><img src=\"file:///dev/zero\"> "
                               "<a href=\"file:///etc/passwd\">a link that opens nothing</a></p>";
            _core->setAuthor(info);
            return std::make_unique<InfoStowboxDialog>();
        }
        if (which == QLatin1String("diagnostic"))
            return std::make_unique<DiagnosticDialog>();
        if (which == QLatin1String("about"))
            return std::make_unique<InfoDialog>();
        if (which == QLatin1String("licence-read"))
            return std::make_unique<LicenseDialog>(0);
        if (which == QLatin1String("licence-first"))
            return std::make_unique<LicenseDialog>(1);
        if (which == QLatin1String("support"))
            return std::make_unique<SupportUsDialog>();
        // A reference into the shared table, which must hold at least two coins. The dialog
        // receives this element's address, and the element outlives it.
        CryptoWallet& coin = DonationCoinTable[1];
        coin.address = QStringLiteral("0x52908400098527886E0F7030069857D2E4169EE7aBcDeF0123456789");
        coin.usdPrice = 2500;
        return std::make_unique<DonateCoinDialog>(&coin);
    }

    void shoot(QWidget* window, const QString& name)
    {
        // An exposed window may not have finished painting. The wait keeps events running, whereas
        // execute below blocks them, so all drawing has to be done by then.
        QTest::qWait(400);
        const QString path = QDir(_shots).filePath(name + QStringLiteral(".png"));
        // The window id limits the picture to this dialog. A program that cannot start or exits
        // with an error gives a nonzero result and fails the row; the check returns only from
        // shoot, so dialogs still closes the dialog.
        QCOMPARE(QProcess::execute(QStringLiteral("import"),
                                   {QStringLiteral("-window"), QString::number(window->winId()), path}),
                 0);
    }

    Application* app() { return qobject_cast<Application*>(QCoreApplication::instance()); }

    QString _shots;
    // Members are destroyed in reverse order: the core goes first, then the settings, and the
    // directory holding the container is removed last.
    QTemporaryDir _dir;
    std::unique_ptr<AppSettings> _settings;
    std::unique_ptr<StowboxCore> _core;
};

int main(int argc, char** argv)
{
    // Declared before the test object so that it is destroyed after it, and so that app finds an
    // Application instance to cast to.
    Application application(argc, argv);
    DialogScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DialogScreens_test.moc"
