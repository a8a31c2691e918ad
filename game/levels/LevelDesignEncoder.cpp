/*
 * Writes the records level by level of the object tree: header and library, the list with its item
 * array, the levels, their spawn tables, then the enemies with their types inline. A reference is
 * written before the object it names, so each pass takes ids from nextId_ for the objects of a
 * later pass, and that pass must visit them in the same order to give them the same ids. The order
 * of calls in Encode is therefore part of the format. Two levels with one enemy each get levels 4
 * and 5, tables 6 and 7, enemies 8 and 9, and enum values -10 and -11.
 */
#include "game/levels/LevelDesignEncoder.h"

#include <string>

namespace skyrun {

namespace {
using R = NrbfRecord;
constexpr std::int32_t kListId = 1;
constexpr std::int32_t kLibraryId = 2;
// The highest fixed id: WriteList and WriteLevels both count the levels' ids from the one after
// it.
constexpr std::int32_t kItemsId = 3;
constexpr std::int32_t kFirstCapacity = 4;
// A run of up to this many nulls takes the one-byte count.
constexpr std::int32_t kShortNullRun = 255;
}  // namespace

std::vector<std::uint8_t> LevelDesignEncoder::Encode(const std::vector<StoredLevel>& levels) {
    LevelDesignEncoder encoder(levels);
    encoder.WriteHeader();
    encoder.WriteList();
    encoder.WriteLevels();
    encoder.WriteEnemyArrays();
    encoder.WriteEnemies();
    encoder.out_.Byte(Code(R::MessageEnd));
    return encoder.out_.Bytes();
}

std::int32_t LevelDesignEncoder::Capacity(std::int32_t count) {
    // Examples: 1 gives 4, 5 gives 8 and 9 gives 16.
    if (count <= 0) return 0;
    std::int64_t capacity = kFirstCapacity;
    while (capacity < count) capacity *= 2;
    return static_cast<std::int32_t>(capacity);
}

void LevelDesignEncoder::WriteHeader() {
    out_.Byte(Code(R::SerializationHeader));
    out_.Int32(kListId);
    out_.Int32(-1);
    out_.Int32(1);
    out_.Int32(0);
    // The library record comes before any layout, because the reader accepts a library id only
    // when an earlier record defined it.
    out_.Byte(Code(R::BinaryLibrary));
    out_.Int32(kLibraryId);
    out_.String(LevelDesignSchema::kAssemblyName);
}

void LevelDesignEncoder::WriteList() {
    auto count = static_cast<std::int32_t>(levels_.size());
    out_.Byte(Code(R::SystemClassWithMembersAndTypes));
    out_.Int32(kListId);
    std::string name(LevelDesignSchema::kListPrefix);
    name += LevelDesignSchema::kAssemblyName;
    name += LevelDesignSchema::kListSuffix;
    WriteLayout(LevelDesignClass::List, name);
    WriteReference(kItemsId);
    out_.Int32(count);
    out_.Int32(count);  // the change counter: one change per level added
    std::int32_t capacity = Capacity(count);
    WriteArrayStart(kItemsId, capacity, LevelDesignSchema::kLevelClass);
    nextId_ = kItemsId + 1;
    for (std::int32_t i = 0; i < count; ++i) WriteReference(nextId_++);
    // The slots beyond the levels must be filled, since the array is declared with the full
    // capacity: five levels make 8 slots, so a run of 3 nulls follows.
    WriteNulls(capacity - count);
}

void LevelDesignEncoder::WriteLevels() {
    std::int32_t id = kItemsId + 1;
    for (const StoredLevel& level : levels_) {
        WriteClassStart(LevelDesignClass::Level, id++, firstLevelId_);
        out_.Int32(level.waveCount);
        out_.Int32(level.startingStarCount);
        out_.Int32(level.maxEnemyCount);
        out_.Int32(level.startingEnemyCount);
        out_.Boolean(level.hasInvert);
        // A null table takes no id, and WriteEnemyArrays skips the same levels, which keeps
        // enemyArrayIds_ in step with the tables.
        if (!level.enemies) {
            out_.Byte(Code(R::ObjectNull));
            continue;
        }
        enemyArrayIds_.push_back(nextId_);
        WriteReference(nextId_++);
    }
}

void LevelDesignEncoder::WriteEnemyArrays() {
    std::size_t next = 0;
    for (const StoredLevel& level : levels_) {
        if (!level.enemies) continue;
        const auto& enemies = *level.enemies;
        WriteArrayStart(enemyArrayIds_[next++], static_cast<std::int32_t>(enemies.size()),
                        LevelDesignSchema::kEnemyClass);
        // Nulls are counted until an enemy or the end of the table, then written as one run. For
        // A, null, null, B, null this gives a reference, a run of two, a reference and a single
        // null.
        std::int32_t nulls = 0;
        for (const auto& enemy : enemies) {
            if (!enemy) {
                ++nulls;
                continue;
            }
            WriteNulls(nulls);
            nulls = 0;
            // The pointer leads into the caller's levels, which must stay unchanged until
            // WriteEnemies has run.
            queuedEnemies_.push_back(&*enemy);
            WriteReference(nextId_++);
        }
        WriteNulls(nulls);
    }
}

void LevelDesignEncoder::WriteEnemies() {
    // The enemies took the last ids handed out, so their first id is found by counting back:
    // nextId_ 10 with two queued gives 8. This must come before the loop, where each enum value
    // moves nextId_ on.
    std::int32_t id = nextId_ - static_cast<std::int32_t>(queuedEnemies_.size());
    for (const LeveledEnemyClass* enemy : queuedEnemies_) {
        WriteClassStart(LevelDesignClass::Enemy, id++, firstEnemyId_);
        WriteEnemy(*enemy);
    }
}

void LevelDesignEncoder::WriteEnemy(const LeveledEnemyClass& enemy) {
    WriteEnumValue(enemy.enemyType);
    out_.Int32(enemy.enemyMax);
    out_.Int32(enemy.spawnPriority);
    out_.Boolean(enemy.useOnce);
}

void LevelDesignEncoder::WriteEnumValue(EnemyTypes type) {
    WriteClassStart(LevelDesignClass::EnemyType, -nextId_++, firstEnumId_);
    out_.Int32(static_cast<std::int32_t>(type));
}

void LevelDesignEncoder::WriteClassStart(LevelDesignClass kind, std::int32_t id,
                                         std::int32_t& firstId) {
    // Zero means no record of this class has been written yet. The test is not for a positive id
    // because the enum ids are negative.
    if (firstId != 0) {
        out_.Byte(Code(R::ClassWithId));
        out_.Int32(id);
        out_.Int32(firstId);
        return;
    }
    firstId = id;
    out_.Byte(Code(R::ClassWithMembersAndTypes));
    out_.Int32(id);
    WriteLayout(kind, LevelDesignSchema::Name(kind));
    out_.Int32(kLibraryId);
}

void LevelDesignEncoder::WriteLayout(LevelDesignClass kind, std::string_view name) {
    auto members = LevelDesignSchema::Members(kind);
    out_.String(name);
    out_.Int32(static_cast<std::int32_t>(members.size()));
    // Three passes, as the format groups all names, then all type codes, then the details of each
    // type.
    for (const LevelDesignMember& member : members) out_.String(member.name);
    for (const LevelDesignMember& member : members) out_.Byte(Code(member.type));
    for (const LevelDesignMember& member : members) {
        if (member.type == NrbfBinaryType::Primitive) {
            out_.Byte(Code(member.primitive));
            continue;
        }
        out_.String(member.className);
        out_.Int32(kLibraryId);
    }
}

void LevelDesignEncoder::WriteArrayStart(std::int32_t id, std::int32_t length,
                                         std::string_view itemClass) {
    out_.Byte(Code(R::BinaryArray));
    out_.Int32(id);
    out_.Byte(0);  // a single array
    out_.Int32(1);
    out_.Int32(length);
    out_.Byte(Code(NrbfBinaryType::Class));
    out_.String(itemClass);
    out_.Int32(kLibraryId);
}

void LevelDesignEncoder::WriteReference(std::int32_t id) {
    out_.Byte(Code(R::MemberReference));
    out_.Int32(id);
}

void LevelDesignEncoder::WriteNulls(std::int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        out_.Byte(Code(R::ObjectNull));
    } else if (count <= kShortNullRun) {
        out_.Byte(Code(R::ObjectNullMultiple256));
        out_.Byte(static_cast<std::uint8_t>(count));
    } else {
        out_.Byte(Code(R::ObjectNullMultiple));
        out_.Int32(count);
    }
}

}  // namespace skyrun
