// Installing the interface language.
// Rule: the translator is installed again even when its file did not load, so an empty one
// leaves the English source texts in force; the choice is stored and announced either way.
#include "core/Appearance.h"

#include "core/AppSettings.h"
#include "core/Languages.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

void Appearance::setLanguage(const QLocale& locale)
{
    const QString code = Languages::forLocale(locale);
    const QLocale chosen(code);

    QCoreApplication::removeTranslator(translator);
    const bool loaded = translator->load(Languages::translationFile(code));
    QCoreApplication::installTranslator(translator);
    // The settings are made before any translation is installed; their unit names would
    // otherwise stay English for the whole run.
    AppSettings::fillNameMaps();

    if (appSettings) {
        appSettings->mainGroup().language = code;
        appSettings->mainGroup().locale = chosen;
        appSettings->save();
    }
    qDebug() << "Appearance::setLanguage" << chosen.name() << "translator loaded:" << (loaded ? "true" : "false");
    emit languageChanged();
}

QString Appearance::loadedTranslation() const
{
    return translator->filePath();
}
