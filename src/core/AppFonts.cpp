/*
 * Adds the embedded faces to Qt's font database in array order and builds the HTML that draws one
 * character in the symbol face.
 */
#include "core/AppFonts.h"

#include <QFontDatabase>

namespace appfonts {

void registerBundled()
{
    static const char* const faces[] = {
        ":/fonts/DejaVuSans.ttf",         ":/fonts/DejaVuSans-Bold.ttf",
        ":/fonts/DejaVuSans-Oblique.ttf", ":/fonts/DejaVuSans-ExtraLight.ttf",
        ":/fonts/DejaVuSans-BoldOblique.ttf", ":/fonts/Symbola.ttf",
    };
    for (const char* face : faces)
        QFontDatabase::addApplicationFont(QString::fromLatin1(face));
}

QString symbolFamily()
{
    return QStringLiteral("Symbola");
}

QString symbolHtml(char32_t character)
{
    // The length 1 makes fromUcs4() read just this code point, with no terminating zero.
    return QStringLiteral("<span style=\"font-family:'%1';\">%2</span>")
        .arg(symbolFamily(), QString::fromUcs4(&character, 1));
}

} // namespace appfonts
