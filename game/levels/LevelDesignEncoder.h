#pragma once
// Writes levels as a level design file the way current writers do: the list's item array as
// long as the list's capacity, objects breadth-first as first referenced, enemy types as
// inline enum records with negative ids.
#include <cstdint>
#include <vector>

#include "game/levels/LevelDesignSchema.h"
#include "game/levels/NrbfByteWriter.h"
#include "game/levels/StoredLevel.h"

namespace skyrun {

class LevelDesignEncoder {
public:
    static std::vector<std::uint8_t> Encode(const std::vector<StoredLevel>& levels);
    // The list's capacity after adding `count` items one by one: 0, then 4, doubling.
    static std::int32_t Capacity(std::int32_t count);

private:
    explicit LevelDesignEncoder(const std::vector<StoredLevel>& levels) : levels_(levels) {}

    void WriteHeader();
    void WriteList();
    void WriteLevels();
    void WriteEnemyArrays();
    void WriteEnemies();
    void WriteEnemy(const LeveledEnemyClass& enemy);
    void WriteEnumValue(EnemyTypes type);
    // A class record: the full layout the first time, else a reuse of the first one's.
    void WriteClassStart(LevelDesignClass kind, std::int32_t id, std::int32_t& firstId);
    void WriteLayout(LevelDesignClass kind, std::string_view name);
    void WriteArrayStart(std::int32_t id, std::int32_t length, std::string_view itemClass);
    void WriteReference(std::int32_t id);
    void WriteNulls(std::int32_t count);

    const std::vector<StoredLevel>& levels_;
    NrbfByteWriter out_;
    // Ids are handed out in the order the references are written.
    std::int32_t nextId_ = 1;
    std::int32_t firstLevelId_ = 0;
    std::int32_t firstEnemyId_ = 0;
    std::int32_t firstEnumId_ = 0;
    std::vector<std::int32_t> enemyArrayIds_;
    std::vector<const LeveledEnemyClass*> queuedEnemies_;
};

}  // namespace skyrun
