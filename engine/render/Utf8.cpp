/*
 * Walks the bytes once, taking each sequence's length from its lead byte and building the code
 * point from the bytes that follow.
 */
#include "engine/render/Utf8.h"

namespace skyrun {

namespace {
constexpr std::uint32_t kReplacement = 0xFFFD;

int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}
}  // namespace

std::vector<std::uint32_t> DecodeUtf8(std::string_view text) {
    std::vector<std::uint32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The shift keeps only the lead's payload bits: C3 A9 has length 2, so 0xC3 & 0x1F is 3,
        // and 3 << 6 | 0x29 gives 0xE9.
        std::uint32_t cp = length == 1 ? lead : lead & (0x7Fu >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3Fu);
        }
        out.push_back(valid ? cp : kReplacement);
        // After a bad sequence only the lead is skipped, so the byte that broke it is still read
        // in its own right.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

}  // namespace skyrun
