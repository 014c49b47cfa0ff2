// The check of a name typed for an item (rename, new directory, new link):
// only the first fault is reported, forbidden characters in a fixed order.
// A name this system's folders cannot hold (over 255 bytes in UTF-8, a link's
// with the ".lnk" its file takes) is refused here: accepted, it would make
// its whole folder fail to extract.

#include <QCoreApplication>

#include <string>

#include "core/UiHelpers.h"
#include "store/Veltra.h"

bool checkName(const QString& name, QString* error, bool link) {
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
    // The limit of a name on Linux file systems (NAME_MAX), counted in bytes.
    constexpr qsizetype MAX_NAME_BYTES = 255;
    // A link's entry is the file the store names by its own rule (linkPath):
    // whatever that adds to the name counts against the limit.
    const std::string utf8 = name.toStdString();
    const qsizetype bytes = qsizetype(utf8.size());
    const qsizetype added = link ? qsizetype(orvik::Veltra::linkPath(utf8).size()) - bytes : 0;
    const qsizetype most = MAX_NAME_BYTES - added;
    if (bytes > most)
        return refuse(
            QCoreApplication::translate("QObject", "The name is too long: %1 bytes in UTF-8, at most %2 are allowed.")
                .arg(bytes)
                .arg(most));
    return true;
}
