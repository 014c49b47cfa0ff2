// Theme and interface language of the running application: applies the stored colour
// scheme (forcing Fusion with a palette of our own when the palette in force does not match),
// announces the effective darkness, and installs the translation of the chosen language.
// Rule: darkness is announced only after the new palette is in force, and only when it
// changed; "system" puts back exactly the style and palette the application started with.
#pragma once

#include <QLocale>
#include <QObject>
#include <QPalette>
#include <QString>

class QTranslator;

class Appearance : public QObject
{
    Q_OBJECT

public:
    // This Qt has no colour-scheme type of its own; the numbers are those the theme menu uses.
    enum class ColorScheme : quint8 { System = 0, Light = 1, Dark = 2 };

    explicit Appearance(QObject* parent = nullptr);
    ~Appearance() override;

    // Takes the style and palette in force as those of the start ("system" returns to them)
    // and forgets any earlier announcement, so the next check always announces.
    void rememberStartingLook();

    static ColorScheme colorSchemeFromName(const QString& name);
    static QString colorSchemeName(ColorScheme scheme);
    ColorScheme colorScheme() const;
    void setColorScheme(ColorScheme scheme);
    void applyColorScheme(ColorScheme scheme);
    static QPalette buildPalette(bool dark);
    void checkOsTheme();
    // A palette-change event reached the application object.
    void onPaletteChanged();

    void setLanguage(const QLocale& locale);
    // The file the installed translation came from; empty when none is loaded.
    QString loadedTranslation() const;

signals:
    void darknessChanged(bool dark);
    void languageChanged();

private:
    QTranslator* translator = nullptr;
    bool lastDark = false;
    bool themeChecked = false;
    bool styleReplaced = false;
    bool applying = false;     // palette events of our own switch wait for its end
    QString originalStyle;
    QPalette originalPalette;
};
