// Names and paths from a container as they are shown: every bidirectional
// control, and every invisible character that only hides what a name holds,
// becomes a visible escape, so "invoice<RLO>txt.exe" cannot pass for "invoiceexe.txt".
// Rule: display only. A name that is stored, looked up, edited or written to
// disk is always the stored text, never this one.

#include "core/UiHelpers.h"

namespace {

// The characters of Unicode's Bidi_Control property (marks, embeddings,
// overrides and isolates: each one reorders or re-runs the text around it),
// and the zero-width space, word joiner and byte-order mark, which draw
// nothing and in a name only make two names look alike. The joiners U+200C
// and U+200D stay: scripts need them to shape their letters.
bool isHiddenControl(char16_t c) {
    return c == 0x061C || c == 0x200B || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           c == 0x2060 || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

}  // namespace

QString visibleName(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && !isHiddenControl(text.at(first).unicode())) ++first;
    // The common name holds none: hand back the shared text itself.
    if (first == text.size()) return text;

    QString shown = text.left(first);
    shown.reserve(text.size() + 16);
    for (qsizetype at = first; at < text.size(); ++at) {
        const char16_t c = text.at(at).unicode();
        if (!isHiddenControl(c)) {
            shown += QChar(c);
            continue;
        }
        shown += QChar(0x27E8);
        shown += QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        shown += QChar(0x27E9);
    }
    return shown;
}
