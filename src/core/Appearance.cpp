// Theme switching and the darkness announcement.
// Rule: while a switch runs (style, then palette) the palette events it causes are not
// announced: receivers would recolour from a palette that is about to be replaced.
#include "core/Appearance.h"

#include "core/AppSettings.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace {

// Switches the application between its starting look and a forced light or dark one, and tells
// receivers when the effective darkness changes. setColorScheme() stores the choice and hands it
// to applyColorScheme(), which replaces style and palette under the applying flag and then calls
// checkOsTheme(). Other palette events reach the same check through onPaletteChanged().
// ApplyingScope clears the flag on leaving its block, so scopes on one flag must not be nested.
class ApplyingScope
{
public:
    explicit ApplyingScope(bool& flag) : flag(flag) { flag = true; }
    ~ApplyingScope() { flag = false; }

private:
    bool& flag;
};

}  // namespace

Appearance::Appearance(QObject* parent)
    : QObject(parent), translator(new QTranslator(this))
{
    rememberStartingLook();
}

Appearance::~Appearance() = default;

void Appearance::rememberStartingLook()
{
    // The name is kept, not the pointer, because QApplication owns its style and may delete it
    // when another is set.
    originalStyle = QApplication::style() ? QApplication::style()->name() : QString();
    originalPalette = QGuiApplication::palette();
    styleReplaced = false;
    themeChecked = false;
}

Appearance::ColorScheme Appearance::colorSchemeFromName(const QString& name)
{
    // The match is exact and case-sensitive, so "Dark" or an unknown word means System.
    if (name == QLatin1String("light"))
        return ColorScheme::Light;
    if (name == QLatin1String("dark"))
        return ColorScheme::Dark;
    return ColorScheme::System;
}

QString Appearance::colorSchemeName(ColorScheme scheme)
{
    switch (scheme) {
    case ColorScheme::Light:
        return QStringLiteral("light");
    case ColorScheme::Dark:
        return QStringLiteral("dark");
    default:
        return QStringLiteral("system");
    }
}

Appearance::ColorScheme Appearance::colorScheme() const
{
    if (!appSettings)
        return ColorScheme::System;
    return colorSchemeFromName(appSettings->mainGroup().theme);
}

void Appearance::setColorScheme(ColorScheme scheme)
{
    if (!appSettings)
        return;
    // Read before the setting is overwritten, so the file is saved only when the scheme really
    // changes. The look is applied again in either case.
    const ColorScheme stored = colorScheme();
    const QString name = colorSchemeName(scheme);
    appSettings->mainGroup().theme = name;
    if (colorSchemeFromName(name) != stored)
        appSettings->save();
    applyColorScheme(colorSchemeFromName(name));
}

void Appearance::applyColorScheme(ColorScheme scheme)
{
    {
        ApplyingScope scope(applying);
        if (scheme != ColorScheme::Light && scheme != ColorScheme::Dark) {
            // Without an earlier replacement there is nothing to put back, and the look in force
            // is left alone.
            if (styleReplaced) {
                styleReplaced = false;
                if (QStyle* style = QStyleFactory::create(originalStyle))
                    QApplication::setStyle(style);
                QApplication::setPalette(originalPalette);
            }
        } else {
            const bool wantDark = scheme == ColorScheme::Dark;
            // A palette that already matches keeps the native style. Starting from a light look,
            // Dark forces Fusion with the dark palette; Light then gives Fusion with the light
            // palette, and only System brings the first style back.
            if (isDarkPalette() != wantDark) {
                styleReplaced = true;
                if (QApplication::style()->name().compare(QLatin1String("Fusion"), Qt::CaseInsensitive) != 0) {
                    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
                        QApplication::setStyle(fusion);
                }
                // Runs after the style change, since buildPalette() starts from the palette in
                // force and overrides only some of its roles.
                QApplication::setPalette(buildPalette(wantDark));
            }
        }
    }
    // Outside the block, so the flag is already cleared and the new palette is in force when
    // receivers are told.
    checkOsTheme();
}

QPalette Appearance::buildPalette(bool dark)
{
    QPalette palette = QGuiApplication::palette();
    const auto set = [&palette](QPalette::ColorRole role, const QColor& color) {
        palette.setBrush(role, QBrush(color, Qt::SolidPattern));
    };
    if (dark) {
        set(QPalette::Window, QColor(45, 45, 45));
        set(QPalette::WindowText, QColor(242, 242, 242));
        set(QPalette::Base, QColor(32, 32, 32));
        set(QPalette::AlternateBase, QColor(45, 45, 45));
        set(QPalette::Text, QColor(242, 242, 242));
        set(QPalette::Button, QColor(45, 45, 45));
        set(QPalette::ButtonText, QColor(242, 242, 242));
        set(QPalette::Highlight, QColor(42, 130, 218));
        set(QPalette::HighlightedText, QColor(Qt::white));
        set(QPalette::PlaceholderText, QColor(160, 160, 160));
        set(QPalette::Link, QColor(42, 130, 218));
    } else {
        set(QPalette::Window, QColor(240, 240, 240));
        set(QPalette::WindowText, QColor(32, 32, 32));
        set(QPalette::Base, QColor(Qt::white));
        set(QPalette::AlternateBase, QColor(233, 233, 233));
        set(QPalette::Text, QColor(32, 32, 32));
        set(QPalette::Button, QColor(240, 240, 240));
        set(QPalette::ButtonText, QColor(32, 32, 32));
        set(QPalette::Highlight, QColor(0, 120, 215));
        set(QPalette::HighlightedText, QColor(Qt::white));
        set(QPalette::PlaceholderText, QColor(120, 120, 120));
        set(QPalette::Link, QColor(0, 102, 204));
    }
    // Must follow the set() calls, which write a role for all colour groups and would overwrite
    // these greys.
    const QColor disabled = dark ? QColor(140, 140, 140) : QColor(160, 160, 160);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setBrush(QPalette::Disabled, role, QBrush(disabled, Qt::SolidPattern));
    // Fusion etches disabled text: a copy in the Light colour one pixel down and right.
    // On a dark face the copied palette's near-white Light makes every disabled menu
    // item read twice, so the dark palette draws no etch at all.
    if (dark)
        palette.setBrush(QPalette::Disabled, QPalette::Light, QBrush(Qt::transparent, Qt::SolidPattern));
    return palette;
}

void Appearance::checkOsTheme()
{
    const bool dark = isDarkPalette();
    // On the first check themeChecked is false, so even a light palette, equal to the initial
    // lastDark, is announced.
    if (themeChecked && dark == lastDark)
        return;
    // State is stored before the signal, so a receiver that causes another check with the same
    // darkness does not trigger a second announcement.
    themeChecked = true;
    lastDark = dark;
    emit darknessChanged(dark);
}

void Appearance::onPaletteChanged()
{
    if (!applying)
        checkOsTheme();
}
