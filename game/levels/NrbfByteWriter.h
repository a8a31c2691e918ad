#pragma once
// Writes the little-endian values of a level design file.
#include <cstdint>
#include <string_view>
#include <vector>

namespace skyrun {

class NrbfByteWriter {
public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Int32(std::int32_t value);
    void Boolean(bool value) { Byte(value ? 1 : 0); }
    // The UTF-8 bytes after their length as a 7-bit varint.
    void String(std::string_view text);

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace skyrun
