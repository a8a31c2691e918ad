#pragma once
// The record, binary-type and primitive codes of the binary object stream that the level
// design file uses (the other codes of the format never appear in it).
#include <cstdint>

namespace skyrun {

enum class NrbfRecord : std::uint8_t {
    SerializationHeader = 0x00,
    ClassWithId = 0x01,
    SystemClassWithMembersAndTypes = 0x04,
    ClassWithMembersAndTypes = 0x05,
    BinaryArray = 0x07,
    MemberReference = 0x09,
    ObjectNull = 0x0A,
    MessageEnd = 0x0B,
    BinaryLibrary = 0x0C,
    ObjectNullMultiple256 = 0x0D,
    ObjectNullMultiple = 0x0E,
};

enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Int32 = 8,
};

constexpr std::uint8_t Code(NrbfRecord record) {
    return static_cast<std::uint8_t>(record);
}
constexpr std::uint8_t Code(NrbfBinaryType type) {
    return static_cast<std::uint8_t>(type);
}
constexpr std::uint8_t Code(NrbfPrimitive primitive) {
    return static_cast<std::uint8_t>(primitive);
}

}  // namespace skyrun
