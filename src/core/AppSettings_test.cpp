// Settings: first-run defaults and the keys a save writes, damaged numbers in the store,
// where a restored window lands, and that a window opens where it was closed (with a
// window manager's frame: AppSettings_framed_test runs this under Xvfb and openbox).
// Rule: every test starts from an empty settings store of its own (test-mode paths inside the
// test's own home), so no test reads or writes the user's real settings.
#include "core/AppSettings.h"

#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// Asks QSettings for the path with the same format, scope and names as the AppSettings
// constructor, so the tests and the class meet in one file. If the constructor's names change,
// these must change too.
QString settingsFile()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Stowbox"), QStringLiteral("Stowbox"))
        .fileName();
}

// Replaces the whole file. The QFile closes on return, so the text is on disk before a later
// AppSettings loads it; call this before constructing one.
void writeSettingsFile(const QByteArray& text)
{
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Builds the same bounding rectangle of available areas that restoreGeometry clamps to, so
// expected places follow the machine's screens instead of fixed numbers.
QRect screensArea()
{
    QRect area;
    for (const QScreen* screen : QGuiApplication::screens())
        area |= screen->availableGeometry();
    return area;
}

// A window that restores its place as the windows of the program do: when it is
// built (the main window) or when it is first shown (the previews), and saves it
// when it is hidden.
class PlacedWindow : public QDialog
{
public:
    explicit PlacedWindow(bool restoreWhenShown) : _restoreWhenShown(restoreWhenShown)
    {
        // At this point the dialog has no native window yet, so the restore is a plain move. The
        // shown case below runs with a native window present and also takes the setFramePosition
        // path.
        if (!_restoreWhenShown)
            appSettings->restoreGeometry(this);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // The restore comes before QDialog::showEvent, which places a dialog that has not been
        // moved yet; the other order would let that placement come first.
        if (_restoreWhenShown)
            appSettings->restoreGeometry(this);
        QDialog::showEvent(event);
    }
    void hideEvent(QHideEvent* event) override
    {
        // saveGeometry syncs, so a separate QSettings can read the place as soon as hide()
        // returns. The global appSettings must still exist here.
        appSettings->saveGeometry(this);
        QDialog::hideEvent(event);
    }

private:
    bool _restoreWhenShown;
};

}  // namespace

// Tests prepare the store first and construct AppSettings afterwards, because its constructor
// loads. Its destructor saves, so even a test that only reads leaves a file behind.
class AppSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        // Runs before each data row as well as each plain test, removing what the previous
        // AppSettings destructor saved. A file that does not exist is no error.
        QFile::remove(settingsFile());
    }

    void aFirstRunHasEveryDefaultAndItsFirstSaveWritesTheFifteenKeys()
    {
        AppSettings settings;
        QCOMPARE(appSettings, &settings);

        const AppSettings::Main& main = settings.mainGroup();
        QVERIFY(main.language.isEmpty());
        QCOMPARE(main.theme, QStringLiteral("system"));

        const AppSettings::Parameters& p = settings.parametersGroup();
        QVERIFY(p.author.isEmpty() && p.contacts.isEmpty() && p.copyright.isEmpty() && p.description.isEmpty());
        // The defaults are spelled out instead of taken from the constants in Parameters, so
        // changing a constant by accident fails here. 10737418240 is 10 * 1024 * 1024 * 1024.
        QCOMPARE(p.maxBox, qint64(10737418240LL));
        QCOMPARE(p.maxCache, quint32(0));
        QCOMPARE(p.minFrame, quint32(1024));
        QCOMPARE(p.maxFrame, quint32(262144000));
        QCOMPARE(p.optimize, true);
        QCOMPARE(p.defaultMthCmp, QStringLiteral("NONE"));
        QCOMPARE(p.defaultSplitSize, qint64(0));
        QCOMPARE(p.showDangerousMsg, true);
        QCOMPARE(p.isFirstStart, true);

        QCOMPARE(settings.save(), QSettings::NoError);

        QSettings stored(settingsFile(), QSettings::IniFormat);
        QStringList keys = stored.allKeys();
        // Both lists are sorted because QCOMPARE compares position by position. Equality catches
        // an unexpected extra key as well as a missing one, so a new stored field must be added to
        // the list.
        keys.sort();
        QStringList expected{
            "Main/language", "Main/theme", "StowboxParameters/author", "StowboxParameters/contacts",
            "StowboxParameters/copyright", "StowboxParameters/description", "StowboxParameters/maxBox",
            "StowboxParameters/maxCache", "StowboxParameters/minFrame", "StowboxParameters/maxFrame",
            "StowboxParameters/optimize", "StowboxParameters/defaultMthCmp",
            "StowboxParameters/defaultSplitSize", "StowboxParameters/showDangerousMsg",
            "StowboxParameters/isFirstStart"};
        expected.sort();
        QCOMPARE(keys, expected);
        QCOMPARE(stored.value("Main/theme").toString(), QStringLiteral("system"));
        QCOMPARE(stored.value("StowboxParameters/maxBox").toLongLong(), 10737418240LL);
        QCOMPARE(stored.value("StowboxParameters/isFirstStart").toBool(), true);
    }

    void aStoredNumberOutsideItsFieldReadsAsDefaultOrZero_data()
    {
        // The stored value is text, as in a hand-edited file, and the expected one is a qlonglong,
        // wide enough for both the quint32 and the qint64 fields.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qlonglong>("expected");

        QTest::newRow("negative maxBox") << "maxBox" << "-1" << 10737418240LL;
        QTest::newRow("negative maxCache") << "maxCache" << "-5" << 0LL;
        // Here the default differs from zero, so the row tells the negative branch from the zero
        // result; for maxCache both give 0.
        QTest::newRow("negative minFrame") << "minFrame" << "-1024" << 1024LL;
        QTest::newRow("negative maxFrame") << "maxFrame" << "-1" << 262144000LL;
        QTest::newRow("negative defaultSplitSize") << "defaultSplitSize" << "-3" << 0LL;
        // 4294967295 is the largest quint32 and is kept; the next row is one higher, fails the
        // range check in storedCount and reads as 0.
        QTest::newRow("maxFrame above the signed range") << "maxFrame" << "4294967295" << 4294967295LL;
        QTest::newRow("minFrame beyond 32 bits") << "minFrame" << "4294967296" << 0LL;
        // Text that does not convert gives 0, not the 10 GiB default: storedCount tests the
        // conversion before the sign.
        QTest::newRow("maxBox not a number") << "maxBox" << "many" << 0LL;
        QTest::newRow("defaultSplitSize 64-bit") << "defaultSplitSize" << "21474836480" << 21474836480LL;
    }

    void aStoredNumberOutsideItsFieldReadsAsDefaultOrZero()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(qlonglong, expected);

        writeSettingsFile("[StowboxParameters]\n" + key.toLatin1() + "=" + stored.toLatin1() + "\n");
        AppSettings settings;
        const AppSettings::Parameters& p = settings.parametersGroup();
        // Widens each field to one type so the row's key can pick it. A key absent from this map
        // would read as 0, so a row for a new field needs an entry here.
        const QMap<QString, qlonglong> read{
            {"maxBox", p.maxBox}, {"maxCache", p.maxCache}, {"minFrame", p.minFrame},
            {"maxFrame", p.maxFrame}, {"defaultSplitSize", p.defaultSplitSize}};
        QCOMPARE(read.value(key), expected);
    }

    void aRestoredWindowLandsInsideTheScreens_data()
    {
        const QRect area = screensArea();
        QVERIFY(!area.isEmpty());

        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");

        // The size is still applied, but restoreGeometry returns before moving. The expected (40,
        // 30) is the place the test body gives the window beforehand, so the two must stay equal.
        QTest::newRow("(0, 0) keeps the window where it is") << QPoint(0, 0) << QSize(300, 200) << QPoint(40, 30);
        QTest::newRow("inside the screens") << area.topLeft() + QPoint(10, 20) << QSize(300, 200)
                                            << area.topLeft() + QPoint(10, 20);
        // With an 800 by 600 area at (0, 0), right() is 799 and the stored x is 1299; the clamp
        // gives 799 - 300 + 1 = 500, so the window covers 500 to 799. Likewise y becomes 599 - 200
        // + 1 = 400.
        QTest::newRow("past the right and bottom edges")
            << QPoint(area.right() + 500, area.bottom() + 500) << QSize(300, 200)
            << QPoint(area.right() - 300 + 1, area.bottom() - 200 + 1);
        // The right-hand limit falls left of the area here: 799 - 1300 + 1 = -500 for an 800 wide
        // screen. The inner max raises it to the left edge, and the top works the same way.
        QTest::newRow("larger than the screens") << area.topLeft() + QPoint(100, 80)
                                                 << area.size() + QSize(500, 400) << area.topLeft();
    }

    void aRestoredWindowLandsInsideTheScreens()
    {
        QFETCH(QPoint, stored);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);

        {
            // The inner scope destroys this QSettings, which writes its values out before
            // AppSettings opens the file. The group is the class name restoreGeometry asks the
            // window for.
            QSettings store(settingsFile(), QSettings::IniFormat);
            store.setValue("QWidget/position", stored);
            store.setValue("QWidget/size", size);
        }
        AppSettings settings;
        QWidget window;
        // Starting size and place differ from the stored ones, so a restore that did nothing would
        // show. The window is never shown, so no window manager can shift it.
        window.resize(120, 90);
        window.move(40, 30);
        settings.restoreGeometry(&window);
        QCOMPARE(window.size(), size);
        QCOMPARE(window.pos(), expected);
    }

    void aWindowOpensWhereItWasClosed_data()
    {
        QTest::addColumn<bool>("restoreWhenShown");
        QTest::newRow("restored when built") << false;
        QTest::newRow("restored when shown") << true;
    }

    void aWindowOpensWhereItWasClosed()
    {
        QFETCH(bool, restoreWhenShown);
        const QRect area = screensArea();
        // Must not be (0, 0), which would skip the move. The 320 by 200 window also has to fit
        // from here, or clamping would change the place and fail the first round.
        const QPoint first = area.topLeft() + QPoint(400, 220);
        {
            QSettings store(settingsFile(), QSettings::IniFormat);
            // PlacedWindow has no Q_OBJECT, so its metaObject is QDialog's and its geometry is
            // stored under "QDialog". Adding the macro would change the group.
            store.setValue("QDialog/position", first);
            store.setValue("QDialog/size", QSize(320, 200));
        }
        AppSettings settings;
        QPoint closedAt = first;
        // Each round builds a new window and expects the place the previous one saved, so a shift
        // by the title bar's height on opening fails the comparison.
        for (int round = 0; round < 4; ++round) {
            PlacedWindow window(restoreWhenShown);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // A window manager frames the window a moment after it is mapped; the
            // place is judged once the frame is there (or, offscreen, at once).
            (void)QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, 1000);
            // Leaves time for a move that follows the framing, so the position is compared once it
            // has settled.
            QTest::qWait(100);
            QVERIFY2(window.pos() == closedAt,
                     qPrintable(QStringLiteral("round %1: opened at %2,%3, closed at %4,%5")
                                    .arg(round).arg(window.pos().x()).arg(window.pos().y())
                                    .arg(closedAt.x()).arg(closedAt.y())));
            window.hide();
            QSettings stored(settingsFile(), QSettings::IniFormat);
            closedAt = stored.value("QDialog/position").toPoint();
            QCOMPARE(closedAt, window.pos());
        }
    }

    // Earlier builds kept the media volume and mute in a native-format file beside the
    // settings file: read once, moved into the settings file, and the stray file removed.
    void aValueInTheStrayNativeFileIsMovedIntoTheSettingsFile()
    {
        QString strayFile;
        {
            QSettings stray(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Stowbox"),
                            QStringLiteral("Stowbox"));
            stray.setValue(QStringLiteral("Media/volume"), 35);
            stray.setValue(QStringLiteral("Media/muted"), true);
            strayFile = stray.fileName();
        }
        // Only "muted" is present, so one run covers both branches of the takeover: volume is
        // copied and muted is kept.
        writeSettingsFile("[Media]\nmuted=false\n");
        QVERIFY(QFile::exists(strayFile));
        // The takeover needs two distinct files; with a shared one moveStrayValues returns early.
        QVERIFY(strayFile != settingsFile());
        {
            AppSettings settings;
            QCOMPARE(settings.value(QStringLiteral("Media/volume"), 100).toInt(), 35);
            // The settings file's own value wins over the stray one.
            QCOMPARE(settings.value(QStringLiteral("Media/muted"), true).toBool(), false);
        }
        QVERIFY(!QFile::exists(strayFile));
        QSettings stored(settingsFile(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("Media/volume")).toInt(), 35);
        // With the stray file gone, a second start must find 35 in the settings file itself; the
        // fallback of 100 would reveal a lost value.
        AppSettings again;
        QCOMPARE(again.value(QStringLiteral("Media/volume"), 100).toInt(), 35);
    }
};

// Creates the application object that the widgets, screens and events in these tests need.
QTEST_MAIN(AppSettingsTest)
#include "AppSettings_test.moc"
