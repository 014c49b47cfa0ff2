// Word wrapping by character count for short texts in dialogs; words are
// never cut, a word longer than the width gets a line of its own.

#include "core/UiHelpers.h"

QString wrapText(const QString& text, int width) {
    if (width <= 0 || text.size() <= width) return text;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString result;
    qsizetype line = 0;
    for (const QString& word : words) {
        if (result.isEmpty()) {
            result = word;
            line = word.size();
        } else if (line + 1 + word.size() <= width) {
            result += QLatin1Char(' ') + word;
            line += word.size() + 1;
        } else {
            result += QLatin1Char('\n') + word;
            line = word.size();
        }
    }
    return result;
}
