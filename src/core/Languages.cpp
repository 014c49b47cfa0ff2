// The table of the 30 interface languages and the choice of the best one for a locale.
// Rule: searches run in the map's (ascending code) order, so pt_AO finds "pt_BR" before
// "pt_PT"; keep the table a QMap and never stop a search early on a partial match.
#include "core/Languages.h"

#include <QDir>

// Offers the interface languages and turns a locale into one of their codes. The map built here is
// the only data: forLocale takes a fresh copy, tries the locale's own name as a key, then scans
// the keys with ever looser tests. translationFile turns a code into a resource path. No state is
// kept between calls.
QMap<QString, QString> Languages::table()
{
    // The keys have the form QLocale::name() returns, such as "de_DE", which lets forLocale look a
    // locale up directly.
    return {
        {QStringLiteral("bg_BG"), QStringLiteral("Български")},
        {QStringLiteral("cs_CZ"), QStringLiteral("Čeština")},
        {QStringLiteral("da_DK"), QStringLiteral("Dansk")},
        {QStringLiteral("de_DE"), QStringLiteral("Deutsch")},
        {QStringLiteral("el_GR"), QStringLiteral("Ελληνικά")},
        {QStringLiteral("en_US"), QStringLiteral("English")},
        {QStringLiteral("es_ES"), QStringLiteral("Español")},
        {QStringLiteral("et_EE"), QStringLiteral("Eesti")},
        {QStringLiteral("fi_FI"), QStringLiteral("Suomi")},
        {QStringLiteral("fr_FR"), QStringLiteral("Français")},
        {QStringLiteral("hi_IN"), QStringLiteral("हिन्दी")},
        {QStringLiteral("hr_HR"), QStringLiteral("Hrvatski")},
        {QStringLiteral("hu_HU"), QStringLiteral("Magyar")},
        {QStringLiteral("it_IT"), QStringLiteral("Italiano")},
        {QStringLiteral("ja_JP"), QStringLiteral("日本語")},
        {QStringLiteral("ko_KR"), QStringLiteral("한국어")},
        {QStringLiteral("lt_LT"), QStringLiteral("Lietuvių")},
        {QStringLiteral("lv_LV"), QStringLiteral("Latviešu")},
        {QStringLiteral("nb_NO"), QStringLiteral("Norsk")},
        {QStringLiteral("nl_NL"), QStringLiteral("Nederlands")},
        {QStringLiteral("pl_PL"), QStringLiteral("Polski")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("pt_PT"), QStringLiteral("Português (Portugal)")},
        {QStringLiteral("ro_RO"), QStringLiteral("Română")},
        {QStringLiteral("ru_RU"), QStringLiteral("Русский")},
        {QStringLiteral("sk_SK"), QStringLiteral("Slovenčina")},
        {QStringLiteral("sl_SI"), QStringLiteral("Slovenščina")},
        {QStringLiteral("sv_SE"), QStringLiteral("Svenska")},
        {QStringLiteral("uk_UA"), QStringLiteral("Українська")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
    };
}

QString Languages::forLocale(const QLocale& locale)
{
    // Both loops need this one local map, as iterators from two separate table() calls must not be
    // compared.
    const QMap<QString, QString> languages = table();
    const QString name = locale.name();
    if (languages.contains(name))
        return name;

    // This pass must finish before the looser one starts, or a language match could win over a
    // later key that also fits the territory.
    for (auto it = languages.keyBegin(); it != languages.keyEnd(); ++it) {
        const QLocale candidate(*it);
        if (candidate.language() == locale.language() && candidate.territory() == locale.territory())
            return *it;
    }
    // The territory no longer counts: de_AT fails both earlier tests and gets "de_DE" here.
    for (auto it = languages.keyBegin(); it != languages.keyEnd(); ++it) {
        if (QLocale(*it).language() == locale.language())
            return *it;
    }
    // Reached when no key shares the language, as with the C locale.
    return QStringLiteral("en_US");
}

// Appends the code as given, without looking it up in the table or adding a suffix.
QString Languages::translationFile(const QString& code)
{
    // The resource system accepts both separators.
    return QDir::toNativeSeparators(QStringLiteral(":/languages/") + code);
}
