// The program's QApplication: owner of the long-lived top-level objects, and the face that
// the rest of the program sees for theme and interface language (kept in Appearance).
// Rule: the constructor stays free of the start-up sequence (fonts, settings, licence,
// windows), so tests can construct the application object and reach theme and language.
#pragma once

#include "core/Appearance.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMap>
#include <QPalette>
#include <QString>

class Application : public QApplication
{
    Q_OBJECT

public:
    enum class OsTheme : quint8 { Light = 0, Dark = 1 };
    using ColorScheme = Appearance::ColorScheme;

    Application(int& argc, char** argv);
    ~Application() override;

    // The temporary working directory; the current directory until the start-up prepares it.
    QDir tmpDir() const;

    Appearance* appearance() const;

    static QMap<QString, QString> languages();
    static QString languageForLocale(const QLocale& locale);
    void setLanguage(const QLocale& locale);

    static ColorScheme colorSchemeFromName(const QString& name);
    ColorScheme colorScheme() const;
    void setColorScheme(ColorScheme scheme);
    void applyColorScheme(ColorScheme scheme);
    static QPalette buildPalette(bool dark);
    void checkOsTheme();

signals:
    void languageChanged();
    void osThemeChanged(Application::OsTheme theme);

protected:
    bool event(QEvent* event) override;

private slots:
    void onShowMainWindow();
    void onShowSplashSreen();

private:
    Appearance* look = nullptr;
    QDir workDir;
};
