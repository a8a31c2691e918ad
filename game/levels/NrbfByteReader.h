#pragma once
// Reads the little-endian values of a level design file; every read is checked against the
// bytes left and a short read throws NrbfError with its offset.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace skyrun {

class NrbfByteReader {
public:
    explicit NrbfByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }

    std::uint8_t Byte();
    std::int32_t Int32();
    // One byte that must be 0 or 1.
    bool Boolean();
    // A length-prefixed UTF-8 string of at most `maxLength` bytes.
    std::string String(std::size_t maxLength);
    // Throws NrbfError for the current offset.
    [[noreturn]] void Fail(std::string_view what) const;

private:
    void Need(std::size_t count, std::string_view what) const;
    std::uint32_t LengthPrefix();

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace skyrun
