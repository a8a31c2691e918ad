/*
 * Turns a file's records into levels in three steps: read them all, check every reference, then
 * walk from the root list through its levels and spawn tables down to the enemies. The walk looks
 * objects up by id without testing that they exist, so it depends on the reference check having
 * run first, and on the record reader having refused class records that lack a member. A broken
 * rule throws NrbfError with a byte offset, and Decode catches it and hands back its text.
 */
#include "game/levels/LevelDesignDecoder.h"

#include "game/common/EnemyTypes.h"
#include "game/levels/LevelDesignRecordReader.h"
#include "game/levels/NrbfError.h"

namespace skyrun {

namespace {
std::string_view KindName(LevelDesignObjectKind kind) {
    switch (kind) {
        case LevelDesignObjectKind::List:
            return "the level list";
        case LevelDesignObjectKind::Level:
            return "a LevelClass";
        case LevelDesignObjectKind::Enemy:
            return "a LeveledEnemyClass";
        case LevelDesignObjectKind::EnemyType:
            return "an enemy type value";
        case LevelDesignObjectKind::LevelArray:
            return "a LevelClass array";
        case LevelDesignObjectKind::EnemyArray:
            return "a LeveledEnemyClass array";
    }
    return "?";
}
}  // namespace

std::optional<std::vector<StoredLevel>> LevelDesignDecoder::Decode(
    std::span<const std::uint8_t> bytes, std::string& error) {
    try {
        LevelDesignRecords records = LevelDesignRecordReader(bytes).ReadAll();
        LevelDesignDecoder decoder(records);
        decoder.CheckReferences();
        return decoder.Levels();
    } catch (const NrbfError& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

// The root starts with one use, so a reference back to it is already the second and is refused.
// Example: if two levels both name array 6, the first reference brings its count to 1, the second
// to 2, and the second one throws.
void LevelDesignDecoder::CheckReferences() const {
    std::map<std::int32_t, int> uses{{records_.rootId, 1}};
    for (const NrbfReference& reference : records_.references) {
        std::string id = std::to_string(reference.id);
        if (!records_.objects.contains(reference.id))
            throw NrbfError(reference.offset,
                            "a reference to object " + id + ", which the file never defines");
        if (++uses[reference.id] > 1)
            throw NrbfError(reference.offset, "object " + id + " is referenced more than once");
    }
}

const LevelDesignObject& LevelDesignDecoder::Resolve(const NrbfReference& reference,
                                                     LevelDesignObjectKind expected) const {
    // at() relies on CheckReferences having found the id. The kind test stops, for example, a
    // level's enemies member from leading to a level array.
    const LevelDesignObject& object = records_.objects.at(reference.id);
    if (object.kind != expected)
        throw NrbfError(reference.offset, "object " + std::to_string(reference.id) + " is " +
                                              std::string(KindName(object.kind)) + ", not " +
                                              std::string(KindName(expected)));
    return object;
}

std::vector<StoredLevel> LevelDesignDecoder::Levels() const {
    auto root = records_.objects.find(records_.rootId);
    // Offset 1 is where the header keeps the root id, just after the one-byte record code.
    if (root == records_.objects.end())
        throw NrbfError(1, "the root object " + std::to_string(records_.rootId) + " is missing");
    const LevelDesignObject& list = root->second;
    if (list.kind != LevelDesignObjectKind::List)
        throw NrbfError(list.offset, "the root object is not a level list");
    const NrbfValue& items = list.members.at("_items");
    if (!items.reference) throw NrbfError(list.offset, "the level list has no item array");
    const LevelDesignObject& array = Resolve(*items.reference, LevelDesignObjectKind::LevelArray);
    // The item array may be longer than the list: the first _size slots are levels and the rest is
    // spare capacity.
    std::int32_t size = Number(list, "_size");
    if (size < 0 || size > array.length)
        throw NrbfError(list.offset, "the list counts " + std::to_string(size) +
                                         " levels in an array of " + std::to_string(array.length));
    std::vector<StoredLevel> levels;
    levels.reserve(static_cast<std::size_t>(size));
    // elements holds just the non-null items in ascending order, so a gap shows as an index ahead
    // of the levels gathered so far. With size 3 and items at 0 and 2, index 2 meets one gathered
    // level and the message names level 1.
    for (const auto& [index, reference] : array.elements) {
        if (index >= size) break;
        if (index != static_cast<std::int32_t>(levels.size()))
            throw NrbfError(array.offset, "level " + std::to_string(levels.size()) + " is null");
        levels.push_back(Level(Resolve(reference, LevelDesignObjectKind::Level)));
    }
    // Nulls at the end have no later item to expose them: size 3 with items at 0 and 1 leaves the
    // loop with two levels, so level 2 is null.
    if (levels.size() < static_cast<std::size_t>(size))
        throw NrbfError(array.offset, "level " + std::to_string(levels.size()) + " is null");
    return levels;
}

StoredLevel LevelDesignDecoder::Level(const LevelDesignObject& object) const {
    StoredLevel level;
    level.waveCount = Number(object, "waveCount");
    level.startingStarCount = Number(object, "startingStarCount");
    level.maxEnemyCount = Number(object, "maxEnemyCount");
    level.startingEnemyCount = Number(object, "startingEnemyCount");
    level.hasInvert = Number(object, "hasInvert") != 0;
    const NrbfValue& enemies = object.members.at("enemies");
    // A null table stays unset, which is distinct from an array of length zero; the encoder writes
    // the two differently.
    if (enemies.reference)
        level.enemies = Enemies(Resolve(*enemies.reference, LevelDesignObjectKind::EnemyArray));
    return level;
}

std::vector<std::optional<LeveledEnemyClass>> LevelDesignDecoder::Enemies(
    const LevelDesignObject& array) const {
    // Slots start empty and only the non-null items are filled in, so positions are kept: length 3
    // with items at 0 and 2 leaves slot 1 empty.
    std::vector<std::optional<LeveledEnemyClass>> enemies(static_cast<std::size_t>(array.length));
    for (const auto& [index, reference] : array.elements)
        enemies[static_cast<std::size_t>(index)] =
            Enemy(Resolve(reference, LevelDesignObjectKind::Enemy));
    return enemies;
}

LeveledEnemyClass LevelDesignDecoder::Enemy(const LevelDesignObject& object) const {
    // The reader puts an inline enum's number straight into the member, so it is read here like
    // any integer.
    std::int32_t type = Number(object, "enemyType");
    // The type indexes the director's enemy templates.
    if (type < 0 || type >= kEnemyTypeCount)
        throw NrbfError(object.offset, "enemy type " + std::to_string(type) +
                                           " is not one of the " + std::to_string(kEnemyTypeCount) +
                                           " kinds");
    LeveledEnemyClass enemy;
    enemy.enemyType = static_cast<EnemyTypes>(type);
    enemy.enemyMax = Number(object, "enemyMax");
    enemy.spawnPriority = Number(object, "spawnPriority");
    enemy.useOnce = Number(object, "useOnce") != 0;
    return enemy;
}

// The result of find() is used untested because the reader's CheckLayout refuses a class without
// all its schema's members. Booleans arrive as numbers too, hence the callers' comparisons with 0.
std::int32_t LevelDesignDecoder::Number(const LevelDesignObject& object, std::string_view member) {
    return object.members.find(member)->second.number;
}

}  // namespace skyrun
