// The table of the 30 interface languages and the choice of the best one for a locale.
// Rule: English ("en_US") is the source language and the last resort; every other code of
// the table has a compiled translation ":/languages/<code>.qm" in the translations bundle.
#pragma once

#include <QLocale>
#include <QMap>
#include <QString>

class Languages
{
public:
    // Language code ("de_DE") to the language's own name, in ascending code order.
    static QMap<QString, QString> table();

    // The exact code, else the first code of the same language and territory, else the
    // first of the same language, else "en_US".
    static QString forLocale(const QLocale& locale);

    static QString translationFile(const QString& code);
};
