#pragma once
// Reads the records of a level design file into its object table. It takes only the record
// types, classes and members such a file holds, bounds every length and count before using
// it, and throws NrbfError with the byte offset on anything else.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "game/levels/LevelDesignRecords.h"
#include "game/levels/LevelDesignSchema.h"
#include "game/levels/NrbfByteReader.h"

namespace skyrun {

class LevelDesignRecordReader {
public:
    static constexpr std::size_t kMaxNameLength = 1024;
    static constexpr std::int32_t kMaxArrayLength = 1 << 16;
    // All arrays together: runs of nulls take five bytes for any count, so the bytes left
    // do not bound what the slots would cost.
    static constexpr std::int64_t kMaxArraySlots = 1 << 20;
    static constexpr std::int32_t kMaxMembers = 16;

    explicit LevelDesignRecordReader(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    // Reads the header, every record and the end marker.
    LevelDesignRecords ReadAll();

private:
    struct Member {
        std::string name;
        NrbfBinaryType type = NrbfBinaryType::Primitive;
        NrbfPrimitive primitive = NrbfPrimitive::None;
        std::string className;
    };
    struct Layout {
        LevelDesignClass kind = LevelDesignClass::List;
        std::vector<Member> members;
    };

    void ReadHeader();
    // False once the end marker is read.
    bool ReadRecord();
    void ReadLibrary();
    std::int32_t LibraryId(std::string_view what);
    // A class record with its values; `nested` for the inline enum value of an enemy.
    LevelDesignObject ReadClass(NrbfRecord record, bool nested, std::int32_t& id);
    Layout ReadLayout(NrbfRecord record, std::size_t start);
    void ReadMemberTypes(std::vector<Member>& members);
    void CheckLayout(const Layout& layout, std::size_t start) const;
    void CheckKind(LevelDesignClass kind, NrbfRecord record, bool nested, std::size_t start) const;
    NrbfValue ReadValue(const Member& member);
    NrbfValue ReadReferenceValue(const Member& member);
    std::int32_t ReadInlineEnum(NrbfRecord record);
    void ReadArray();
    LevelDesignObjectKind ReadArrayType();
    void ReadElements(LevelDesignObject& array);
    NrbfReference ReadReference();
    void Define(std::int32_t id, LevelDesignObject object);

    NrbfByteReader in_;
    LevelDesignRecords records_;
    std::set<std::int32_t> libraryIds_;
    // Layouts by the id of the record that gave them, for the records that reuse them.
    std::map<std::int32_t, Layout> layouts_;
    std::set<std::int32_t> definedIds_;
    std::int64_t arraySlots_ = 0;
};

}  // namespace skyrun
