/*
 * Reads the file's records one after another into a table of objects by id, plus a list of the
 * references met on the way. It takes only the record types, classes and members a level design
 * file uses, and throws NrbfError with the byte offset at the first thing that does not fit. Class
 * layouts are remembered by id so that later records can reuse them. References are gathered but
 * not followed here, because an object may be defined after the reference to it; the decoder
 * checks them once everything is read.
 */
#include "game/levels/LevelDesignRecordReader.h"

#include <cstdio>
#include <utility>

#include "game/levels/NrbfError.h"

namespace skyrun {

namespace {
using R = NrbfRecord;

std::string Hex(std::uint8_t code) {
    char text[8] = {};
    std::snprintf(text, sizeof text, "0x%02X", code);
    return text;
}

// Names from a damaged file go into messages; keep them short and printable.
std::string Printable(std::string_view name) {
    constexpr std::size_t kShown = 60;
    std::string shown;
    // Bytes of 0x80 and above become '?' whether char is signed or not: as negative values they
    // fail the first test, as positive ones the second.
    for (char c : name.substr(0, kShown)) shown += (c >= 0x20 && c < 0x7F) ? c : '?';
    if (name.size() > kShown) shown += "...";
    return "'" + shown + "'";
}

std::string RecordMessage(std::uint8_t code) {
    // Codes the format defines but a level design file never holds.
    bool known = code <= 0x11 || code == 0x15 || code == 0x16;
    if (known) return "record type " + Hex(code) + " is not used by level design files";
    return "unknown record type " + Hex(code);
}

// The two array kinds have no class to map from; ReadArrayType supplies those.
LevelDesignObjectKind ObjectKind(LevelDesignClass kind) {
    switch (kind) {
        case LevelDesignClass::List:
            return LevelDesignObjectKind::List;
        case LevelDesignClass::Level:
            return LevelDesignObjectKind::Level;
        case LevelDesignClass::Enemy:
            return LevelDesignObjectKind::Enemy;
        case LevelDesignClass::EnemyType:
            return LevelDesignObjectKind::EnemyType;
    }
    return LevelDesignObjectKind::List;
}
}  // namespace

// The records are moved out at the end, so a reader serves for one call. Apart from an exception,
// only the end marker stops the loop.
LevelDesignRecords LevelDesignRecordReader::ReadAll() {
    ReadHeader();
    while (ReadRecord()) {
    }
    return std::move(records_);
}

void LevelDesignRecordReader::ReadHeader() {
    if (in_.Byte() != Code(R::SerializationHeader))
        throw NrbfError(0, "the file does not start with a serialization header");
    records_.rootId = in_.Int32();
    in_.Int32();  // the header id, which readers ignore
    // Kept so that an error points at the version and not at the bytes after it.
    std::size_t at = in_.Offset();
    std::int32_t major = in_.Int32();
    std::int32_t minor = in_.Int32();
    if (major != 1 || minor != 0)
        throw NrbfError(at, "format version " + std::to_string(major) + "." +
                                std::to_string(minor) + " (only 1.0 exists)");
}

bool LevelDesignRecordReader::ReadRecord() {
    // Taken before the code is read, so the error points at the record's first byte. The methods
    // called below start after the code and subtract 1 to get the same place.
    std::size_t start = in_.Offset();
    std::uint8_t code = in_.Byte();
    switch (static_cast<R>(code)) {
        case R::BinaryLibrary:
            ReadLibrary();
            return true;
        case R::SystemClassWithMembersAndTypes:
        case R::ClassWithMembersAndTypes:
        case R::ClassWithId: {
            std::int32_t id = 0;
            LevelDesignObject object = ReadClass(static_cast<R>(code), false, id);
            // The object is defined only once its values are read, so an enum value inside an
            // enemy is defined before the enemy itself.
            Define(id, std::move(object));
            return true;
        }
        case R::BinaryArray:
            ReadArray();
            return true;
        case R::MessageEnd:
            // The end marker must be the file's last byte; anything after it is refused.
            if (in_.Remaining() > 0)
                throw NrbfError(in_.Offset(),
                                std::to_string(in_.Remaining()) + " bytes follow the end marker");
            return false;
        default:
            throw NrbfError(start, RecordMessage(code));
    }
}

void LevelDesignRecordReader::ReadLibrary() {
    std::size_t start = in_.Offset() - 1;
    std::int32_t id = in_.Int32();
    in_.String(kMaxNameLength);  // the assembly's name; the classes are known by their own
    // Libraries and objects share one set of ids, so a library 2 rules out an object 2. The
    // separate set of library ids lets LibraryId tell the two apart.
    if (!definedIds_.insert(id).second)
        throw NrbfError(start, "id " + std::to_string(id) + " is defined twice");
    libraryIds_.insert(id);
}

// Reads a library id and insists that a library record came earlier. `what` names the owner for
// the message.
std::int32_t LevelDesignRecordReader::LibraryId(std::string_view what) {
    std::size_t at = in_.Offset();
    std::int32_t id = in_.Int32();
    if (!libraryIds_.contains(id))
        throw NrbfError(at, std::string(what) + " names library " + std::to_string(id) +
                                ", which no earlier record defines");
    return id;
}

LevelDesignObject LevelDesignRecordReader::ReadClass(NrbfRecord record, bool nested,
                                                     std::int32_t& id) {
    std::size_t start = in_.Offset() - 1;
    id = in_.Int32();
    // A record's layout is kept under its id before the object is defined (after its values),
    // and an inline type record within it must not take that id.
    if (definedIds_.contains(id) || layouts_.contains(id))
        throw NrbfError(start, "id " + std::to_string(id) + " is defined twice");
    // This must stay valid while the values are read, since an inline enum among them can add a
    // layout of its own.
    const Layout* layout = nullptr;
    if (record == R::ClassWithId) {
        std::size_t at = in_.Offset();
        std::int32_t layoutId = in_.Int32();
        // Only records that carry a full layout are entered in layouts_. If enemy 8 gave the
        // layout and enemy 9 reused it, enemy 10 must name 8, not 9.
        auto found = layouts_.find(layoutId);
        if (found == layouts_.end())
            throw NrbfError(at, "a record reuses the layout of object " + std::to_string(layoutId) +
                                    ", which no earlier record gave");
        layout = &found->second;
    } else {
        layout = &layouts_.emplace(id, ReadLayout(record, start)).first->second;
    }
    // Comes after the layout is known but before any value is read, so a class in the wrong place
    // is refused without reading its members.
    CheckKind(layout->kind, record, nested, start);
    LevelDesignObject object;
    object.kind = ObjectKind(layout->kind);
    object.offset = start;
    // Values stand in the order of the file's own layout, which need not be the schema's; storing
    // them by name makes the order irrelevant to the decoder.
    for (const Member& member : layout->members) object.members[member.name] = ReadValue(member);
    return object;
}

LevelDesignRecordReader::Layout LevelDesignRecordReader::ReadLayout(NrbfRecord record,
                                                                    std::size_t start) {
    std::size_t at = in_.Offset();
    std::string name = in_.String(kMaxNameLength);
    auto kind = LevelDesignSchema::ClassNamed(name);
    if (!kind) throw NrbfError(at, "class " + Printable(name) + " is not in level design files");
    at = in_.Offset();
    std::int32_t count = in_.Int32();
    // Checked before the count sizes the vector below, so a damaged count cannot ask for a huge or
    // negative size.
    if (count < 0 || count > kMaxMembers)
        throw NrbfError(at,
                        "class " + Printable(name) + " has " + std::to_string(count) + " members");
    Layout layout{*kind, std::vector<Member>(static_cast<std::size_t>(count))};
    for (Member& member : layout.members) member.name = in_.String(kMaxNameLength);
    ReadMemberTypes(layout.members);
    // Only this record type ends with a library id. The list's system class record has none, and
    // reading one there would swallow the first value.
    if (record == R::ClassWithMembersAndTypes) LibraryId("class " + Printable(name));
    CheckLayout(layout, start);
    return layout;
}

// The format puts the type codes of all members first and their details after, hence two loops. A
// class member's detail is a class name and library id, a primitive's is a single code.
void LevelDesignRecordReader::ReadMemberTypes(std::vector<Member>& members) {
    for (Member& member : members) {
        std::size_t at = in_.Offset();
        std::uint8_t type = in_.Byte();
        // The raw byte is compared before the cast, so member.type holds one of these two values
        // and the second loop needs just two cases.
        if (type != Code(NrbfBinaryType::Primitive) && type != Code(NrbfBinaryType::Class))
            throw NrbfError(at, "member " + Printable(member.name) + " has binary type " +
                                    std::to_string(type) + ", which level design files do not use");
        member.type = static_cast<NrbfBinaryType>(type);
    }
    for (Member& member : members) {
        std::size_t at = in_.Offset();
        if (member.type == NrbfBinaryType::Class) {
            member.className = in_.String(kMaxNameLength);
            LibraryId("member " + Printable(member.name));
            continue;
        }
        std::uint8_t primitive = in_.Byte();
        if (primitive != Code(NrbfPrimitive::Boolean) && primitive != Code(NrbfPrimitive::Int32))
            throw NrbfError(at, "member " + Printable(member.name) + " has primitive type " +
                                    std::to_string(primitive));
        member.primitive = static_cast<NrbfPrimitive>(primitive);
    }
}

// Matches the members by name against the schema, in any order: each one given must be known,
// unrepeated and of the right type, and each one expected must be present. The decoder relies on
// this when it looks members up without testing for them.
void LevelDesignRecordReader::CheckLayout(const Layout& layout, std::size_t start) const {
    std::string owner = std::string(LevelDesignSchema::Name(layout.kind));
    auto expected = LevelDesignSchema::Members(layout.kind);
    std::set<std::string_view> seen;
    for (const Member& member : layout.members) {
        const LevelDesignMember* known = nullptr;
        for (const LevelDesignMember& candidate : expected)
            if (candidate.name == member.name) known = &candidate;
        if (!known)
            throw NrbfError(start, owner + " has an unknown member " + Printable(member.name));
        if (!seen.insert(known->name).second)
            throw NrbfError(start, owner + " names member " + Printable(member.name) + " twice");
        bool sameType = member.type == known->type && member.primitive == known->primitive &&
                        member.className == known->className;
        // Where the schema allows it, a plain Int32 may stand in for the declared type. ReadValue
        // then takes it as an ordinary number.
        bool plainInt = known->plainIntAccepted && member.type == NrbfBinaryType::Primitive &&
                        member.primitive == NrbfPrimitive::Int32;
        if (!sameType && !plainInt)
            throw NrbfError(start,
                            owner + " member " + Printable(member.name) + " has the wrong type");
    }
    for (const LevelDesignMember& member : expected)
        if (!seen.contains(member.name))
            throw NrbfError(start, owner + " lacks member " + Printable(member.name));
}

void LevelDesignRecordReader::CheckKind(LevelDesignClass kind, NrbfRecord record, bool nested,
                                        std::size_t start) const {
    std::string name = std::string(LevelDesignSchema::Name(kind));
    // The two tests together mean that an enum value is always nested and that nothing else ever
    // is.
    if (nested && kind != LevelDesignClass::EnemyType)
        throw NrbfError(start, "an enemy's type holds a " + name + " record");
    if (!nested && kind == LevelDesignClass::EnemyType)
        throw NrbfError(start, "an enemy type value stands outside an enemy");
    // The list and its record type must come together. As a reused layout comes in a different
    // record type, a second list cannot borrow the first one's layout.
    bool isList = kind == LevelDesignClass::List;
    if (isList != (record == R::SystemClassWithMembersAndTypes))
        throw NrbfError(start, "record type " + Hex(Code(record)) + " cannot hold a " + name);
}

NrbfValue LevelDesignRecordReader::ReadValue(const Member& member) {
    if (member.type == NrbfBinaryType::Class) return ReadReferenceValue(member);
    NrbfValue value;
    // A Boolean is kept as 0 or 1 in the same field as integers, so the decoder can fetch both in
    // one way.
    value.number = member.primitive == NrbfPrimitive::Boolean ? in_.Boolean() : in_.Int32();
    return value;
}

NrbfValue LevelDesignRecordReader::ReadReferenceValue(const Member& member) {
    std::size_t at = in_.Offset();
    std::uint8_t code = in_.Byte();
    auto record = static_cast<R>(code);
    NrbfValue value;
    // An enum member must hold its record inline, and null is refused. Any other class member
    // holds a reference or null, and null falls through all the branches and leaves the reference
    // unset.
    bool isEnum = member.className == LevelDesignSchema::kEnemyTypeClass;
    if (isEnum && (record == R::ClassWithMembersAndTypes || record == R::ClassWithId)) {
        value.number = ReadInlineEnum(record);
    } else if (!isEnum && record == R::MemberReference) {
        value.reference = ReadReference();
    } else if (isEnum || record != R::ObjectNull) {
        throw NrbfError(at, "member " + Printable(member.name) + " holds record type " + Hex(code));
    }
    return value;
}

// Reads the enum's record in place and returns its number for the enemy's member. The record is
// still defined under its id, so that no other object can take that id, though no reference leads
// to it.
std::int32_t LevelDesignRecordReader::ReadInlineEnum(NrbfRecord record) {
    std::int32_t id = 0;
    LevelDesignObject value = ReadClass(record, true, id);
    std::int32_t number = value.members.at("value__").number;
    Define(id, std::move(value));
    return number;
}

void LevelDesignRecordReader::ReadArray() {
    std::size_t start = in_.Offset() - 1;
    std::int32_t id = in_.Int32();
    std::size_t at = in_.Offset();
    std::uint8_t shape = in_.Byte();
    if (shape != 0) throw NrbfError(at, "array shape " + std::to_string(shape) + " (only single)");
    at = in_.Offset();
    std::int32_t rank = in_.Int32();
    if (rank != 1) throw NrbfError(at, "an array of rank " + std::to_string(rank));
    at = in_.Offset();
    std::int32_t length = in_.Int32();
    // Checked before the items are read, because a run of nulls lets a few bytes claim a great
    // many slots, and the decoder makes room for every slot of a spawn table.
    if (length < 0 || length > kMaxArrayLength)
        throw NrbfError(at, "an array of " + std::to_string(length) + " items (at most " +
                                std::to_string(kMaxArrayLength) + ")");
    // The sum over all arrays is limited as well, since many arrays that each pass the limit above
    // could still add up to far more.
    arraySlots_ += length;
    if (arraySlots_ > kMaxArraySlots)
        throw NrbfError(
            at, "the arrays hold more than " + std::to_string(kMaxArraySlots) + " items together");
    LevelDesignObject array;
    array.kind = ReadArrayType();
    array.offset = start;
    array.length = length;
    ReadElements(array);
    Define(id, std::move(array));
}

// Reads the item type and gives the matching array kind. The library id follows the name, so it
// has to be read before the name decides the result.
LevelDesignObjectKind LevelDesignRecordReader::ReadArrayType() {
    std::size_t at = in_.Offset();
    std::uint8_t type = in_.Byte();
    if (type != Code(NrbfBinaryType::Class))
        throw NrbfError(at, "array items of binary type " + std::to_string(type));
    at = in_.Offset();
    std::string name = in_.String(kMaxNameLength);
    LibraryId("array of " + Printable(name));
    if (name == LevelDesignSchema::kLevelClass) return LevelDesignObjectKind::LevelArray;
    if (name == LevelDesignSchema::kEnemyClass) return LevelDesignObjectKind::EnemyArray;
    throw NrbfError(at, "an array of " + Printable(name));
}

// Stores the non-null items with their indexes and merely steps over nulls, so elements is sorted
// and can be shorter than the array. With length 8, five references fill 0 to 4 and a run of 3
// brings the index to 8, which ends the loop. An array of length 0 reads nothing.
void LevelDesignRecordReader::ReadElements(LevelDesignObject& array) {
    std::int64_t index = 0;
    while (index < array.length) {
        std::size_t at = in_.Offset();
        std::uint8_t code = in_.Byte();
        std::int64_t nulls = 0;
        switch (static_cast<R>(code)) {
            case R::MemberReference:
                array.elements.emplace_back(static_cast<std::int32_t>(index++), ReadReference());
                // Goes on with the while loop, past the null check below, as the index has already
                // moved by one.
                continue;
            case R::ObjectNull:
                nulls = 1;
                break;
            case R::ObjectNullMultiple256:
                nulls = in_.Byte();
                break;
            case R::ObjectNullMultiple:
                nulls = in_.Int32();
                break;
            default:
                throw NrbfError(
                    at, "array item " + std::to_string(index) + " holds record type " + Hex(code));
        }
        // A run must cover at least one slot and end within the array: at index 5 of 8, a run of 3
        // fits and 4 does not. This also refuses a negative 32-bit count.
        if (nulls < 1 || nulls > array.length - index)
            throw NrbfError(at, "a run of " + std::to_string(nulls) + " nulls at item " +
                                    std::to_string(index) + " of " + std::to_string(array.length));
        index += nulls;
    }
}

NrbfReference LevelDesignRecordReader::ReadReference() {
    NrbfReference reference;
    // The caller has already read the record code, so the reference starts one byte back.
    reference.offset = in_.Offset() - 1;
    reference.id = in_.Int32();
    // Every reference has to be listed here, or CheckReferences would miss it and the decoder
    // could look up an id that does not exist.
    records_.references.push_back(reference);
    return reference;
}

void LevelDesignRecordReader::Define(std::int32_t id, LevelDesignObject object) {
    // This catches clashes that ReadClass cannot see when a record starts. If enemy 9 reuses a
    // layout and its inline enum also calls itself 9, the enum is defined first and the enemy is
    // refused here. For arrays it is the only test for a repeated id.
    if (!definedIds_.insert(id).second)
        throw NrbfError(object.offset, "id " + std::to_string(id) + " is defined twice");
    records_.objects.emplace(id, std::move(object));
}

}  // namespace skyrun
