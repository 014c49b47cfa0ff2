// UTF-8 <-> UTF-16 conversion of the utility object. Malformed input becomes
// U+FFFD and never stops the conversion.

#include "runtime/Framework.h"
#include "runtime/FrameworkInternal.h"

namespace orvik {
namespace framework_detail {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// `text` must not be empty, as the lead byte is read without a check. Each result consumes at
// least one byte, so a loop that drops `consumed` bytes per step comes to an end.
Utf8Step decodeUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1, true};

    size_t continuations;
    char32_t value;
    // Smallest value that needs this sequence length; a decoded value below it means an overlong
    // form.
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        continuations = 1, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        continuations = 2, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        continuations = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        return {kReplacement, 1, false};  // stray continuation byte or F8..FF
    }

    size_t taken = 1;
    for (; taken <= continuations; ++taken) {
        // A sequence cut short: the bytes so far are consumed, the offending
        // byte starts the next sequence.
        if (taken >= text.size() || !isContinuation(static_cast<unsigned char>(text[taken])))
            return {kReplacement, taken, false};
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (static_cast<unsigned char>(text[taken]) & 0x3F);
    }
    // C0 80 decodes to 0, below the minimum 0x80, so both bytes are consumed and yield a single
    // U+FFFD.
    if (value < minimum || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return {kReplacement, taken, false};
    return {value, taken, true};
}

}  // namespace framework_detail

std::string Framework::convert(const std::u16string& text) const {
    std::string out;
    try {
        // Three bytes per unit is the upper bound: a lone unit takes up to three, a surrogate pair
        // four for its two units.
        out.reserve(text.size() * 3);
        const size_t count = text.size();
        for (size_t i = 0; i < count; ++i) {
            char32_t c = text[i];
            if (c >= 0xD800 && c <= 0xDFFF) {
                const bool pair = c <= 0xDBFF && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
                if (!pair) {
                    out += "\xEF\xBF\xBD";
                    // Only the lone surrogate is skipped; the unit after it gets its own turn, so
                    // D800 0041 still yields the "A".
                    continue;
                }
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
                ++i;
            }
            if (c < 0x80) {
                out += char(c);
            } else if (c < 0x800) {
                out += char(0xC0 | (c >> 6));
                out += char(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                out += char(0xE0 | (c >> 12));
                out += char(0x80 | ((c >> 6) & 0x3F));
                out += char(0x80 | (c & 0x3F));
            } else {
                out += char(0xF0 | (c >> 18));
                out += char(0x80 | ((c >> 12) & 0x3F));
                out += char(0x80 | ((c >> 6) & 0x3F));
                out += char(0x80 | (c & 0x3F));
            }
        }
    } catch (const std::exception& error) {
        framework_detail::printError(error);
        out.clear();
    }
    return out;
}

std::u16string Framework::convert(const std::string& text) const {
    std::u16string out;
    try {
        // A sequence never turns into more units than it has bytes, so this is enough.
        out.reserve(text.size());
        std::string_view rest(text);
        while (!rest.empty()) {
            const framework_detail::Utf8Step step = framework_detail::decodeUtf8(rest);
            rest.remove_prefix(step.consumed);
            if (step.value >= 0x10000) {
                // 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000 offset within the shift:
                // 0x1F600 >> 10 is 0x7D, giving D83D, and the low ten bits give DE00.
                out += char16_t(0xD7C0 + (step.value >> 10));
                out += char16_t(0xDC00 | (step.value & 0x3FF));
            } else {
                out += char16_t(step.value);
            }
        }
    } catch (const std::exception& error) {
        framework_detail::printError(error);
        out.clear();
    }
    return out;
}

}  // namespace orvik
