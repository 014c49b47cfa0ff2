// Theme and interface language through the application object: palettes and the darkness
// rule, forced and system themes, when the choice is saved, the language table and the
// installing of each translation.
// Rule: each theme test starts from the "Windows" style and a dark palette of its own, so a
// missing switch to Fusion or a missing restore of the starting look cannot pass unseen.
#include "core/AppSettings.h"
#include "core/Application.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

// Drives one live Application and checks each step from three sides: the style and palette that Qt
// reports, the signals caught by spies, and the settings file read back through a separate
// QSettings object. All tests share one AppSettings object, whose groups are changed directly to
// stand for a stored choice or to plant unsaved markers. init() puts the theme, the style and the
// palette back before each test and each data row, but not the language or the other groups, so a
// test that plants a marker there deals with it itself.
const QColor startBase(20, 24, 40);
const QColor startWindow(50, 50, 56);

// The unchecked cast holds because main() makes an Application, not a plain QApplication, before
// any test runs.
Application* app()
{
    return static_cast<Application*>(QCoreApplication::instance());
}

QString settingsFile()
{
    // QSettings is asked for the path, so no directory is spelled out here. The saves are seen by
    // storedValue() only while AppSettings writes to this same file.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Stowbox"), QStringLiteral("Stowbox"))
        .fileName();
}

QVariant storedValue(const QString& key)
{
    // Goes round the AppSettings object on purpose: a value that was merely set in a group and
    // never saved does not show up here. A key that is not in the file gives an invalid QVariant,
    // whose toString() is empty.
    return QSettings(settingsFile(), QSettings::IniFormat).value(key);
}

QString styleName()
{
    // Lower-cased so that the comparisons do not hang on the letter case in which a style gives
    // its name.
    return QApplication::style()->name().toLower();
}

QColor current(QPalette::ColorRole role)
{
    // Looks at the Active group of the application-wide palette; the Inactive and Disabled colours
    // are sampled separately, in the buildPalette() test.
    return QGuiApplication::palette().color(QPalette::Active, role);
}

}  // namespace

// Both enums pass through QVariant: OsTheme is taken out of the spied signal arguments, and
// ColorScheme travels in a test data column.
Q_DECLARE_METATYPE(Application::OsTheme)
Q_DECLARE_METATYPE(Appearance::ColorScheme)

class AppearanceTest : public QObject
{
    Q_OBJECT

private:
    // start() is never called here, so the application makes no settings of its own, and theme and
    // language calls work on this object. Whatever a test leaves in it is still there for the next
    // one, except the theme.
    std::unique_ptr<AppSettings> settings;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Removed before AppSettings is built, so that values left by an earlier run cannot be
        // loaded into it.
        QFile::remove(settingsFile());
        settings = std::make_unique<AppSettings>();
        // QStyleFactory::create() returns null for an unknown name, and init() builds on this
        // style. A failure here stops the whole run instead of failing each theme test in a
        // confusing way.
        QVERIFY(QStyleFactory::keys().contains(QStringLiteral("Windows")));
    }

    void cleanupTestCase()
    {
        settings.reset();
    }

    // The start-up's order: the starting look is taken, then the stored theme applied.
    void init()
    {
        // The live and the stored value both return to "system". A test that then calls
        // setColorScheme(Light) makes a real change, and so can expect it to be saved.
        settings->mainGroup().theme = QStringLiteral("system");
        settings->save();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        QPalette own(QColor(60, 60, 66), startWindow);
        // This base equals neither forced one, which are (32, 32, 32) and white, so finding it
        // later proves that the starting palette is in use. Its lightness is (20 + 40) / 2 = 30,
        // well on the dark side of the limit at 128.
        own.setColor(QPalette::Base, startBase);
        QApplication::setPalette(own);
        // Has to follow the two calls above: what is remembered here is what the System scheme
        // brings back later. Taken earlier, it would keep the look left by the previous test.
        app()->appearance()->rememberStartingLook();
        app()->applyColorScheme(app()->colorScheme());
        // A failed check in init() makes Qt Test skip the test function, so no theme test runs
        // from a wrong starting point.
        QCOMPARE(styleName(), QStringLiteral("windows"));
        QVERIFY(isDarkPalette());
    }

    void theForcedPalettesCarryTheirColours_data()
    {
        QTest::addColumn<bool>("dark");
        // Group and role travel as plain int and are cast back to their enums in the test.
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");

        // The rows spread over the Active, Inactive and Disabled groups, because a palette filled
        // for Active alone would pass if just that group were sampled.
        QTest::newRow("dark base") << true << int(QPalette::Active) << int(QPalette::Base) << QColor(32, 32, 32);
        QTest::newRow("dark window") << true << int(QPalette::Inactive) << int(QPalette::Window) << QColor(45, 45, 45);
        QTest::newRow("dark highlight") << true << int(QPalette::Active) << int(QPalette::Highlight) << QColor(42, 130, 218);
        QTest::newRow("dark disabled text") << true << int(QPalette::Disabled) << int(QPalette::Text) << QColor(140, 140, 140);
        QTest::newRow("light base") << false << int(QPalette::Active) << int(QPalette::Base) << QColor(Qt::white);
        QTest::newRow("light link") << false << int(QPalette::Inactive) << int(QPalette::Link) << QColor(0, 102, 204);
        QTest::newRow("light placeholder") << false << int(QPalette::Active) << int(QPalette::PlaceholderText) << QColor(120, 120, 120);
        QTest::newRow("light disabled button text") << false << int(QPalette::Disabled) << int(QPalette::ButtonText) << QColor(160, 160, 160);
    }

    void theForcedPalettesCarryTheirColours()
    {
        QFETCH(bool, dark);
        QFETCH(int, group);
        QFETCH(int, role);
        QFETCH(QColor, colour);
        const QPalette palette = Application::buildPalette(dark);
        QCOMPARE(palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)), colour);
    }

    // Fusion under the forced dark palette: a disabled menu item is one dimmed text,
    // with no lighter copy of it beside (the etch drawn in the palette's Light colour).
    void aDisabledMenuItemIsOneDimmedTextInTheDarkPalette()
    {
        // Declared before the menu so that it is destroyed after it: QWidget::setStyle() does not
        // take ownership, and the menu must not outlive its style.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QMenu menu;
        menu.setStyle(fusion.get());
        menu.setPalette(Application::buildPalette(true));
        // Both items carry the same text, so the enabled one serves as the control for the
        // disabled one.
        QAction* enabled = menu.addAction(QStringLiteral("Extract stowbox"));
        QAction* disabled = menu.addAction(QStringLiteral("Extract stowbox"));
        disabled->setEnabled(false);
        // The menu is never shown, so polishing and sizing are done by hand; the style and font
        // must be in effect before sizeHint() is asked.
        menu.ensurePolished();
        menu.resize(menu.sizeHint());
        const QImage image = menu.grab().toImage();
        // Returns the highest lightness found in the rectangle. QRect::bottom() and right() are
        // the last pixels inside it, hence the <= in both loops. An empty rectangle gives 0, which
        // the check on the enabled item would catch.
        auto lightest = [&image](const QRect& rect) {
            int most = 0;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    most = qMax(most, QColor(image.pixel(x, y)).lightness());
            return most;
        };
        // actionGeometry() is in logical units while the grabbed image is in device pixels. At a
        // ratio of 2, an item at (4, 10) sized 100 x 20 is looked for at (8, 20) sized 200 x 40.
        const qreal scale = image.devicePixelRatio();
        auto pixels = [scale](const QRect& rect) {
            return QRect(QPoint(int(rect.left() * scale), int(rect.top() * scale)), rect.size() * scale);
        };
        // The enabled item shows that text is drawn where it is looked for.
        QVERIFY(lightest(pixels(menu.actionGeometry(enabled))) > 200);
        // The disabled text is grey 140, whose lightness is 140. Smoothed letter edges blend into
        // the darker background and stay below that, so a brighter pixel can come from a second,
        // lighter copy of the text.
        QVERIFY(lightest(pixels(menu.actionGeometry(disabled))) <= QColor(140, 140, 140).lightness());
    }

    void darknessFollowsTheBaseColour_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("oddRow");
        QTest::addColumn<QColor>("evenRow");

        // For a grey the lightness equals the channel value, so this row and the next sit on
        // either side of the limit.
        QTest::newRow("lightness 127 is dark") << QColor(127, 127, 127) << true << QColor("#222222") << QColor("#171717");
        QTest::newRow("lightness 128 is light") << QColor(128, 128, 128) << false << QColor("#f5f5f5") << QColor("#ffffff");
        QTest::newRow("white") << QColor(Qt::white) << false << QColor("#f5f5f5") << QColor("#ffffff");
    }

    // A palette set from outside arrives as an event; only a change of darkness is announced.
    void darknessFollowsTheBaseColour()
    {
        QFETCH(QColor, base);
        QFETCH(bool, dark);
        QFETCH(QColor, oddRow);
        QFETCH(QColor, evenRow);
        QSignalSpy themes(app(), &Application::osThemeChanged);
        QPalette palette = QGuiApplication::palette();
        palette.setColor(QPalette::Base, base);
        // No event loop runs between this call and the checks, so the palette event has to reach
        // Application::event() within the call itself.
        QApplication::setPalette(palette);
        QCOMPARE(isDarkPalette(), dark);
        // init() left a dark palette: base 127 goes from dark to dark and is not announced, while
        // 128 and white turn it light and are announced once.
        QCOMPARE(themes.count(), dark ? 0 : 1);
        QCOMPARE(AppSettings::backgroundColor(3), oddRow);
        QCOMPARE(AppSettings::backgroundColor(0), evenRow);
        // On a dark palette the result is a fixed colour, not the palette's own base; on a light
        // one it is that base, for example (128, 128, 128).
        QCOMPARE(AppSettings::baseColor(), dark ? QColor("#252525") : base);
    }

    void lightOnADarkPaletteForcesFusionWithTheLightPalette()
    {
        QSignalSpy themes(app(), &Application::osThemeChanged);
        app()->setColorScheme(Application::ColorScheme::Light);

        QCOMPARE(styleName(), QStringLiteral("fusion"));
        QCOMPARE(current(QPalette::Base), QColor(Qt::white));
        QCOMPARE(current(QPalette::Window), QColor(240, 240, 240));
        QVERIFY(!isDarkPalette());
        // Style and palette are both replaced, yet the darkness turns once, so one announcement is
        // expected however many palette events arrive.
        QCOMPARE(themes.count(), 1);
        QCOMPARE(themes.at(0).at(0).value<Application::OsTheme>(), Application::OsTheme::Light);
        QCOMPARE(storedValue("Main/theme").toString(), QStringLiteral("light"));
    }

    void systemAfterAForcedThemeRestoresTheStartingStyleAndPalette()
    {
        app()->setColorScheme(Application::ColorScheme::Light);
        // Made after the switch to Light, so that the announcement of that switch is not counted.
        QSignalSpy themes(app(), &Application::osThemeChanged);
        app()->setColorScheme(Application::ColorScheme::System);

        QCOMPARE(styleName(), QStringLiteral("windows"));
        QCOMPARE(current(QPalette::Base), startBase);
        // (50, 50, 56) also differs from the window colour of the forced dark palette, (45, 45,
        // 45), so a forced palette cannot pass for the restored one.
        QCOMPARE(current(QPalette::Window), startWindow);
        QCOMPARE(themes.count(), 1);
        QCOMPARE(themes.at(0).at(0).value<Application::OsTheme>(), Application::OsTheme::Dark);
        QCOMPARE(storedValue("Main/theme").toString(), QStringLiteral("system"));
    }

    void darkOnADarkPaletteKeepsTheStartingLook()
    {
        QSignalSpy themes(app(), &Application::osThemeChanged);
        app()->setColorScheme(Application::ColorScheme::Dark);
        QCOMPARE(styleName(), QStringLiteral("windows"));
        // The base is still (20, 24, 40) and not (32, 32, 32): with a look that is dark already,
        // choosing Dark brings in neither Fusion nor the forced palette.
        QCOMPARE(current(QPalette::Base), startBase);
        QCOMPARE(themes.count(), 0);
    }

    void aStoredNameIsASchemeOnlyWhenExact_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Appearance::ColorScheme>("scheme");

        QTest::newRow("light") << "light" << Appearance::ColorScheme::Light;
        QTest::newRow("dark") << "dark" << Appearance::ColorScheme::Dark;
        QTest::newRow("Dark") << "Dark" << Appearance::ColorScheme::System;
        QTest::newRow("LIGHT") << "LIGHT" << Appearance::ColorScheme::System;
        QTest::newRow("system") << "system" << Appearance::ColorScheme::System;
        QTest::newRow("empty") << "" << Appearance::ColorScheme::System;
    }

    void aStoredNameIsASchemeOnlyWhenExact()
    {
        QFETCH(QString, stored);
        QFETCH(Appearance::ColorScheme, scheme);
        // Set in the live group without a save, so colorScheme() has to take the name from the
        // settings object and not from the file.
        settings->mainGroup().theme = stored;
        QCOMPARE(app()->colorScheme(), scheme);
    }

    void aStoredDarkInCapitalsLeavesTheStartingLook()
    {
        settings->mainGroup().theme = QStringLiteral("Dark");
        QSignalSpy themes(app(), &Application::osThemeChanged);
        app()->applyColorScheme(app()->colorScheme());
        QCOMPARE(styleName(), QStringLiteral("windows"));
        QCOMPARE(current(QPalette::Base), startBase);
        QCOMPARE(themes.count(), 0);
    }

    void theStoredSchemeChosenAgainIsAppliedButNotSaved()
    {
        settings->mainGroup().theme = QStringLiteral("light");
        settings->save();
        // A marker in another group: it gets into the file when setColorScheme() saves the
        // settings, and so shows whether a save took place.
        settings->parametersGroup().author = QStringLiteral("not saved yet");

        app()->setColorScheme(Application::ColorScheme::Light);
        QCOMPARE(styleName(), QStringLiteral("fusion"));
        QCOMPARE(current(QPalette::Base), QColor(Qt::white));
        QCOMPARE(storedValue("StowboxParameters/author").toString(), QString());

        // Light to Dark is a change of the stored name, so this call saves, and the marker goes
        // out together with the theme.
        app()->setColorScheme(Application::ColorScheme::Dark);
        QCOMPARE(storedValue("StowboxParameters/author").toString(), QStringLiteral("not saved yet"));
        QCOMPARE(storedValue("Main/theme").toString(), QStringLiteral("dark"));
        // Cleared in memory because the next init() saves the settings and would write the marker
        // again.
        settings->parametersGroup().author.clear();
    }

    void eachLocaleFindsItsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");

        QTest::newRow("de_AT: same language") << "de_AT" << "de_DE";
        QTest::newRow("pt_AO: first Portuguese") << "pt_AO" << "pt_BR";
        QTest::newRow("pt_BR: itself") << "pt_BR" << "pt_BR";
        QTest::newRow("fr_CA: same language") << "fr_CA" << "fr_FR";
        QTest::newRow("en_GB: English") << "en_GB" << "en_US";
        // The same fallback serves the start-up, which passes the system locale through
        // languageForLocale() when no language is stored.
        QTest::newRow("sw_KE: unlisted") << "sw_KE" << "en_US";
    }

    void eachLocaleFindsItsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QCOMPARE(Application::languageForLocale(QLocale(locale)), code);
    }

    void eachTranslationLoadsAndIsSaved_data()
    {
        QTest::addColumn<QString>("code");
        const QMap<QString, QString> languages = Application::languages();
        // The rows are built from the table itself, so a language that dropped out of it would
        // just mean one row fewer; the fixed count makes that visible. With en_US left out, 29
        // rows remain.
        QCOMPARE(languages.size(), 30);
        for (const QString& code : languages.keys()) {
            if (code != QLatin1String("en_US"))
                QTest::newRow(qPrintable(code)) << code;
        }
    }

    void eachTranslationLoadsAndIsSaved()
    {
        QFETCH(QString, code);
        QVERIFY(QFile::exists(":/languages/" + code + ".qm"));
        // Differs from row to row, so finding it in the file proves that this very call saved, not
        // an earlier one.
        settings->parametersGroup().author = code;
        QSignalSpy changes(app(), &Application::languageChanged);

        app()->setLanguage(QLocale(code));

        QCOMPARE(app()->appearance()->loadedTranslation(), ":/languages/" + code + ".qm");
        // translate() returns the source text when it finds no translation, so an unchanged
        // sentence means that the file was not installed or lacks this entry.
        QVERIFY(QCoreApplication::translate("QObject", "The name cannot be empty.") != QLatin1String("The name cannot be empty."));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(settings->mainGroup().language, code);
        QCOMPARE(settings->mainGroup().locale.name(), code);
        QCOMPARE(storedValue("Main/language").toString(), code);
        QCOMPARE(storedValue("StowboxParameters/author").toString(), code);
    }

    void englishStaysEnglishAndIsSavedEachTime()
    {
        // Russian comes first so that the change to English has something to undo.
        app()->setLanguage(QLocale(QStringLiteral("ru_RU")));
        QCOMPARE(QCoreApplication::translate("QObject", "Kb"), QStringLiteral("Кб"));
        // Checked apart from translate(), because a map filled just once would keep the texts of
        // the earlier language.
        QCOMPARE(SizeUnitNameMap.value(AppSettings::DataSize::Kb), QStringLiteral("Кб"));
        QCOMPARE(QCoreApplication::translate("QObject", "%1 KB"), QStringLiteral("%1 Кб"));
        QCOMPARE(QCoreApplication::translate("changelog", "Added support for Linux OS"),
                 QStringLiteral("Добавлена поддержка ОС Linux"));

        QSignalSpy changes(app(), &Application::languageChanged);
        // The first round leaves Russian, the second chooses English while it is already in use.
        // Both must save and announce, unlike setColorScheme(), which does not save an unchanged
        // theme; the differing author shows each save.
        for (const QString& author : {QStringLiteral("first"), QStringLiteral("second")}) {
            settings->parametersGroup().author = author;
            app()->setLanguage(QLocale(QStringLiteral("en_US")));
            // Empty because English is the language of the source texts and has no translation
            // loaded.
            QCOMPARE(app()->appearance()->loadedTranslation(), QString());
            QCOMPARE(QCoreApplication::translate("QObject", "Kb"), QStringLiteral("Kb"));
            QCOMPARE(SizeUnitNameMap.value(AppSettings::DataSize::Kb), QStringLiteral("Kb"));
            QCOMPARE(storedValue("Main/language").toString(), QStringLiteral("en_US"));
            QCOMPARE(storedValue("StowboxParameters/author").toString(), author);
        }
        QCOMPARE(changes.count(), 2);
        settings->parametersGroup().author.clear();
    }
};

// The signals under test belong to the application object, so it replaces the plain
// QApplication that QTEST_MAIN would make.
int main(int argc, char** argv)
{
    Application application(argc, argv);
    AppearanceTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "Appearance_test.moc"
