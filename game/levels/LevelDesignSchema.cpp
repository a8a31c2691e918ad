/*
 * Keeps one constant member table per class kind and translates between class names and kinds.
 * ClassNamed turns a name into a kind, and Members gives that kind's table, whose rows say what
 * type each value has. The tables never change, so no call depends on an earlier one.
 */
#include "game/levels/LevelDesignSchema.h"

#include <array>

namespace skyrun {

namespace {
constexpr LevelDesignMember Int32(std::string_view name) {
    return {name, NrbfBinaryType::Primitive, NrbfPrimitive::Int32, {}, false};
}
constexpr LevelDesignMember Boolean(std::string_view name) {
    return {name, NrbfBinaryType::Primitive, NrbfPrimitive::Boolean, {}, false};
}
// Only enemyType passes true for plainIntAccepted; the other class members keep the default.
constexpr LevelDesignMember Object(std::string_view name, std::string_view className,
                                   bool plainIntAccepted = false) {
    return {name, NrbfBinaryType::Class, NrbfPrimitive::None, className, plainIntAccepted};
}

constexpr std::array<LevelDesignMember, 3> kListMembers{
    Object("_items", LevelDesignSchema::kLevelArrayClass), Int32("_size"), Int32("_version")};
constexpr std::array<LevelDesignMember, 6> kLevelMembers{
    Int32("waveCount"),     Int32("startingStarCount"),
    Int32("maxEnemyCount"), Int32("startingEnemyCount"),
    Boolean("hasInvert"),   Object("enemies", LevelDesignSchema::kEnemyArrayClass)};
constexpr std::array<LevelDesignMember, 4> kEnemyMembers{
    Object("enemyType", LevelDesignSchema::kEnemyTypeClass, true), Int32("enemyMax"),
    Int32("spawnPriority"), Boolean("useOnce")};
// .NET gives this name to the field that holds an enum's number, so the spelling is fixed.
constexpr std::array<LevelDesignMember, 1> kEnemyTypeMembers{Int32("value__")};
}  // namespace

std::optional<LevelDesignClass> LevelDesignSchema::ClassNamed(std::string_view name) {
    if (name == kLevelClass) return LevelDesignClass::Level;
    if (name == kEnemyClass) return LevelDesignClass::Enemy;
    if (name == kEnemyTypeClass) return LevelDesignClass::EnemyType;
    // The size test leaves at least one byte between prefix and suffix, so the two joined with
    // nothing between them do not count as a list.
    bool isList = name.size() > kListPrefix.size() + kListSuffix.size() &&
                  name.starts_with(kListPrefix) && name.ends_with(kListSuffix);
    if (isList) return LevelDesignClass::List;
    return std::nullopt;
}

// The spans point at tables with static lifetime, so a caller may keep them. A value outside the
// enumerators gets an empty span.
std::span<const LevelDesignMember> LevelDesignSchema::Members(LevelDesignClass kind) {
    switch (kind) {
        case LevelDesignClass::List:
            return kListMembers;
        case LevelDesignClass::Level:
            return kLevelMembers;
        case LevelDesignClass::Enemy:
            return kEnemyMembers;
        case LevelDesignClass::EnemyType:
            return kEnemyTypeMembers;
    }
    return {};
}

std::string_view LevelDesignSchema::Name(LevelDesignClass kind) {
    switch (kind) {
        case LevelDesignClass::List:
            // A short form that ClassNamed does not map back to List; the other three names do map
            // back to their kinds.
            return "List<LevelClass>";
        case LevelDesignClass::Level:
            return kLevelClass;
        case LevelDesignClass::Enemy:
            return kEnemyClass;
        case LevelDesignClass::EnemyType:
            return kEnemyTypeClass;
    }
    return "?";
}

}  // namespace skyrun
