/*
 * Scans text one sequence at a time, keeping what ValidLength accepts and putting U+FFFD in place
 * of what it rejects.
 */
#include "engine/platform/Utf8Repair.h"

#include <cstdint>
#include <string_view>

namespace skyrun {

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed sequence at `at`, or 0 when the bytes there are malformed.
std::size_t ValidLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint32_t cp = 0;
    if ((lead & 0xE0) == 0xC0)
        length = 2, cp = lead & 0x1Fu;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, cp = lead & 0x0Fu;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, cp = lead & 0x07u;
    else
        return 0;
    // A sequence cut off by the end of the text is malformed, and the loop below must not read
    // past it.
    if (at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3Fu);
    }
    // Indexed by length: the smallest code point that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, and is rejected as overlong.
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}
}  // namespace

bool Utf8Repair::Repair(std::string& text) {
    std::string repaired;
    bool changed = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = ValidLength(text, at);
        if (length == 0) {
            // The copy starts at the first bad byte, so well-formed text is never copied.
            if (!changed) repaired.assign(text, 0, at);
            changed = true;
            repaired += kReplacement;
            // Only one byte is skipped, so E2 82 at the end of the text gives two replacements.
            ++at;
            continue;
        }
        if (changed) repaired.append(text, at, length);
        at += length;
    }
    if (changed) text = std::move(repaired);
    return changed;
}

}  // namespace skyrun
