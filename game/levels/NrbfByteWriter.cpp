/*
 * Passes numbers and strings to Byte one byte at a time, low-order part first, as NrbfByteReader
 * expects them.
 */
#include "game/levels/NrbfByteWriter.h"

namespace skyrun {

void NrbfByteWriter::Int32(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void NrbfByteWriter::String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // The top bit marks that more follows: 300 goes out as AC 02.
    while (length >= 0x80u) {
        Byte(static_cast<std::uint8_t>(length | 0x80u));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    for (char c : text) Byte(static_cast<std::uint8_t>(c));
}

}  // namespace skyrun
