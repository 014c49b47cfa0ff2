// Release notes of one version for the About window, read from the table and
// translated in the context "changelog".

#include <QCoreApplication>

#include "core/AppTables.h"
#include "core/UiHelpers.h"

QStringList changelog(const QVersionNumber& version) {
    const auto found = ReleaseNotesTable.constFind(version);
    if (found == ReleaseNotesTable.constEnd()) return {};
    QStringList lines;
    lines.reserve(found->size());
    for (const QString& line : *found) lines.append(QCoreApplication::translate("changelog", line.toUtf8().constData()));
    return lines;
}
