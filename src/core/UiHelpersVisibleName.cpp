// Names and paths from a container as they are shown: every bidirectional
// control, and every invisible character that only hides what a name holds,
// becomes a visible escape, so "invoice<RLO>txt.exe" cannot pass for "invoiceexe.txt".
// Rule: display only. A name that is stored, looked up or written to disk is
// always the stored text; the one road back is storedName, for what the user
// edited in a shown name.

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

constexpr char16_t escapeOpen = 0x27E8;
constexpr char16_t escapeClose = 0x27E9;
// "⟨U+202E⟩": the brackets, "U+" and four upper-case hex digits.
constexpr qsizetype escapeLength = 8;

// The control an escape at `at` stands for, or 0 when no escape of a hidden
// control starts there (other text that looks alike stays as it is).
char16_t escapedControlAt(const QString& text, qsizetype at) {
    if (text.size() - at < escapeLength || text.at(at).unicode() != escapeOpen ||
        text.at(at + escapeLength - 1).unicode() != escapeClose || text.at(at + 1) != QLatin1Char('U') ||
        text.at(at + 2) != QLatin1Char('+'))
        return 0;
    char16_t code = 0;
    for (qsizetype digit = at + 3; digit < at + 7; ++digit) {
        const char16_t c = text.at(digit).unicode();
        int value;
        if (c >= u'0' && c <= u'9') value = c - u'0';
        else if (c >= u'A' && c <= u'F') value = c - u'A' + 10;
        else return 0;
        code = char16_t(code * 16 + value);
    }
    return isHiddenControl(code) ? code : 0;
}

}  // namespace

QString storedName(const QString& shown) {
    if (!shown.contains(QChar(escapeOpen))) return shown;
    QString name;
    name.reserve(shown.size());
    for (qsizetype at = 0; at < shown.size();) {
        if (const char16_t control = escapedControlAt(shown, at)) {
            name += QChar(control);
            at += escapeLength;
            continue;
        }
        name += shown.at(at++);
    }
    return name;
}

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
        shown += QChar(escapeOpen);
        shown += QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        shown += QChar(escapeClose);
    }
    return shown;
}
