// The check of a name typed for an item (rename, new directory, new link):
// only the first fault is reported, forbidden characters in a fixed order.
// A name this system's folders cannot hold (over 255 bytes in UTF-8, a link's
// with the ".lnk" its file takes) is refused here: accepted, it would make
// its whole folder fail to extract.

#include <QCoreApplication>
#include <QByteArray>

#include "core/UiHelpers.h"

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
    // The store writes a link as its name with ".lnk" appended, unless the
    // name ends so already.
    const QLatin1String linkSuffix(".lnk");
    const bool suffixed = link && !(name.size() > linkSuffix.size() && name.endsWith(linkSuffix, Qt::CaseInsensitive));
    const qsizetype most = suffixed ? MAX_NAME_BYTES - linkSuffix.size() : MAX_NAME_BYTES;
    const qsizetype bytes = name.toUtf8().size();
    if (bytes > most)
        return refuse(
            QCoreApplication::translate("QObject", "The name is too long: %1 bytes in UTF-8, at most %2 are allowed.")
                .arg(bytes)
                .arg(most));
    return true;
}
