// The check of a name typed for an item (rename, new directory, new link):
// only the first fault is reported, forbidden characters in a fixed order.

#include <QCoreApplication>

#include "core/UiHelpers.h"

bool checkName(const QString& name, QString* error) {
    if (error != nullptr && !error->isEmpty()) error->clear();
    auto refuse = [error](const QString& text) {
        if (error != nullptr) *error = text;
        return false;
    };
    if (name.isEmpty()) return refuse(QCoreApplication::translate("QObject", "The name cannot be empty."));
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return refuse(QCoreApplication::translate("QObject", "The name \"%1\" is not allowed.").arg(name));
    for (const QChar forbidden : {QChar(u'/'), QChar(u'\\'), QChar(u':')}) {
        if (name.contains(forbidden))
            return refuse(
                QCoreApplication::translate("QObject", "The character \"%1\" is not allowed in the name.")
                    .arg(forbidden));
    }
    return true;
}
