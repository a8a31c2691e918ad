#pragma once
// The classes a level design file holds, with their member names and types: the one
// description that both the reader (which accepts nothing else) and the writer use.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/levels/NrbfCodes.h"

namespace skyrun {

enum class LevelDesignClass : std::uint8_t { List, Level, Enemy, EnemyType };

struct LevelDesignMember {
    std::string_view name;
    NrbfBinaryType type = NrbfBinaryType::Primitive;
    // For Primitive members.
    NrbfPrimitive primitive = NrbfPrimitive::None;
    // For Class members: the member's class.
    std::string_view className;
    // Older writers store the enum member as a plain Int32 instead of an enum record.
    bool plainIntAccepted = false;
};

class LevelDesignSchema {
public:
    static constexpr std::string_view kAssemblyName =
        "LevelDesign, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view kListPrefix =
        "System.Collections.Generic.List`1[[LevelClass, ";
    static constexpr std::string_view kListSuffix = "]]";
    static constexpr std::string_view kLevelClass = "LevelClass";
    static constexpr std::string_view kEnemyClass = "LeveledEnemyClass";
    static constexpr std::string_view kEnemyTypeClass = "LeveledEnemyClass+EnemyTypes";
    static constexpr std::string_view kLevelArrayClass = "LevelClass[]";
    static constexpr std::string_view kEnemyArrayClass = "LeveledEnemyClass[]";

    // The class a record names, or nothing for a class this file does not hold. The list's
    // name carries the assembly of its items, which older files spell differently.
    static std::optional<LevelDesignClass> ClassNamed(std::string_view name);
    // The members in the order current writers give them.
    static std::span<const LevelDesignMember> Members(LevelDesignClass kind);
    static std::string_view Name(LevelDesignClass kind);
};

}  // namespace skyrun
