/*
 * Walks a byte span with a single offset that moves forward only after Need has confirmed the
 * bytes are there. The offset therefore never passes the end, which keeps the unsigned subtraction
 * in Remaining from wrapping. Errors carry the current offset, so some reads step back before
 * failing.
 */
#include "game/levels/NrbfByteReader.h"

#include "game/levels/NrbfError.h"

namespace skyrun {

namespace {
// A length prefix is a 7-bit varint of at most five bytes.
constexpr int kMaxLengthPrefixBytes = 5;
}  // namespace

void NrbfByteReader::Fail(std::string_view what) const {
    throw NrbfError(offset_, std::string(what));
}

void NrbfByteReader::Need(std::size_t count, std::string_view what) const {
    if (Remaining() < count)
        Fail("the file ends inside " + std::string(what) + " (" + std::to_string(count) +
             " bytes needed, " + std::to_string(Remaining()) + " left)");
}

std::uint8_t NrbfByteReader::Byte() {
    Need(1, "a byte");
    return bytes_[offset_++];
}

std::int32_t NrbfByteReader::Int32() {
    Need(4, "a 32-bit number");
    std::uint32_t value = 0;
    // Shifting bytes into place gives the same result on any host byte order: 2C 01 00 00 is 300.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes_[offset_ + i]} << (8 * i);
    offset_ += 4;
    return static_cast<std::int32_t>(value);
}

bool NrbfByteReader::Boolean() {
    std::uint8_t value = Byte();
    if (value > 1) {
        // Byte has already moved on; stepping back makes the error point at the bad value.
        --offset_;
        Fail("a true/false value is " + std::to_string(value) + ", not 0 or 1");
    }
    return value == 1;
}

std::uint32_t NrbfByteReader::LengthPrefix() {
    std::uint32_t length = 0;
    for (int i = 0; i < kMaxLengthPrefixBytes; ++i) {
        std::uint8_t part = Byte();
        // Each byte adds seven bits, lowest first: AC 02 gives 44 + (2 << 7) = 300.
        length |= std::uint32_t{part & 0x7Fu} << (7 * i);
        if ((part & 0x80u) == 0) return length;
    }
    Fail("a string length runs past five bytes");
}

std::string NrbfByteReader::String(std::size_t maxLength) {
    std::size_t start = offset_;
    std::uint32_t length = LengthPrefix();
    // The limit is checked before the string is allocated, and the error points at the start of
    // the prefix.
    if (length > maxLength) {
        offset_ = start;
        Fail("a string of " + std::to_string(length) + " bytes is longer than the " +
             std::to_string(maxLength) + " allowed");
    }
    Need(length, "a string");
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return text;
}

}  // namespace skyrun
