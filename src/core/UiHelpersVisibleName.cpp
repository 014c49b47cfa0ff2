// Names and paths from a container as they are shown: every bidirectional
// control, every invisible character that only hides what a name holds, and
// every noncharacter becomes a visible escape, so "invoice<RLO>txt.exe" cannot
// pass for "invoiceexe.txt".
// Rule: display only. A name that is stored, looked up or written to disk is
// always the stored text; the one road back is storedName, for what the user
// edited in a shown name.

#include "core/UiHelpers.h"

namespace {

// The characters of Unicode's Bidi_Control property (marks, embeddings,
// overrides and isolates: each one reorders or re-runs the text around it),
// the zero-width space, word joiner and byte-order mark, which draw nothing and
// in a name only make two names look alike, and the noncharacters (U+FDD0 to
// U+FDEF and the last two code points of every plane), which no font draws but
// as a box that tells one from another by nothing. The joiners U+200C and
// U+200D stay: scripts need them to shape their letters.
bool isHiddenCharacter(char32_t c) {
    return c == 0x061C || c == 0x200B || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           c == 0x2060 || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF || (c >= 0xFDD0 && c <= 0xFDEF) ||
           (c <= 0x10FFFF && (c & 0xFFFE) == 0xFFFE);
}

constexpr char16_t escapeOpen = 0x27E8;
constexpr char16_t escapeClose = 0x27E9;

// "⟨U+202E⟩", "⟨U+1FFFE⟩": the brackets, "U+" and the code point in upper-case
// hex, four digits at least and no leading zero beyond them.
QString escapeOf(char32_t c) {
    return QChar(escapeOpen) + QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper() +
           QChar(escapeClose);
}

// A code point and the UTF-16 units it is written in (as a character or as its escape).
struct CodePoint {
    char32_t code = 0;
    qsizetype length = 0;
};

// The hidden character an escape at `at` stands for, written exactly as
// escapeOf writes it; none (length 0) otherwise: other text that looks alike
// stays as it is.
CodePoint escapeAt(const QString& text, qsizetype at) {
    constexpr qsizetype minDigits = 4, maxDigits = 6;
    if (text.size() - at < minDigits + 4 || text.at(at).unicode() != escapeOpen ||
        text.at(at + 1) != QLatin1Char('U') || text.at(at + 2) != QLatin1Char('+'))
        return {};
    char32_t code = 0;
    qsizetype digits = 0;
    for (qsizetype i = at + 3; i < text.size() && digits < maxDigits; ++i, ++digits) {
        const char16_t c = text.at(i).unicode();
        int value;
        if (c >= u'0' && c <= u'9') value = c - u'0';
        else if (c >= u'A' && c <= u'F') value = c - u'A' + 10;
        else break;
        code = code * 16 + char32_t(value);
    }
    const qsizetype close = at + 3 + digits;
    if (digits < minDigits || close >= text.size() || text.at(close).unicode() != escapeClose) return {};
    if (digits > minDigits && text.at(at + 3) == QLatin1Char('0')) return {};
    if (!isHiddenCharacter(code)) return {};
    return {code, close + 1 - at};
}

// The code point at `at` and how many UTF-16 units it takes; a lone surrogate
// stands for itself.
CodePoint codePointAt(const QString& text, qsizetype at) {
    const QChar c = text.at(at);
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text.at(at + 1)), 2};
    return {c.unicode(), 1};
}

}  // namespace

QString storedName(const QString& shown) {
    if (!shown.contains(QChar(escapeOpen))) return shown;
    QString name;
    name.reserve(shown.size());
    for (qsizetype at = 0; at < shown.size();) {
        if (const CodePoint escape = escapeAt(shown, at); escape.length > 0) {
            // Appended unit by unit: QString::fromUcs4 would take a U+FEFF for a byte-order mark and drop it.
            if (QChar::requiresSurrogates(escape.code)) {
                name += QChar(QChar::highSurrogate(escape.code));
                name += QChar(QChar::lowSurrogate(escape.code));
            } else {
                name += QChar(char16_t(escape.code));
            }
            at += escape.length;
            continue;
        }
        name += shown.at(at++);
    }
    return name;
}

QString visibleName(const QString& text) {
    qsizetype first = 0;
    while (first < text.size()) {
        const CodePoint point = codePointAt(text, first);
        if (isHiddenCharacter(point.code)) break;
        first += point.length;
    }
    // The common name holds none: hand back the shared text itself.
    if (first == text.size()) return text;

    QString shown = text.left(first);
    shown.reserve(text.size() + 16);
    for (qsizetype at = first; at < text.size();) {
        const CodePoint point = codePointAt(text, at);
        if (isHiddenCharacter(point.code)) shown += escapeOf(point.code);
        else shown += text.mid(at, point.length);
        at += point.length;
    }
    return shown;
}
