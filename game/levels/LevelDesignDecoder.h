#pragma once
// Turns the bytes of a level design file into its levels: reads the records, then joins the
// list, its levels, their spawn tables and entries, checking every reference on the way.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/LevelDesignRecords.h"
#include "game/levels/StoredLevel.h"

namespace skyrun {

class LevelDesignDecoder {
public:
    // The levels, or nothing with `error` saying what is wrong and at which byte.
    static std::optional<std::vector<StoredLevel>> Decode(std::span<const std::uint8_t> bytes,
                                                          std::string& error);

private:
    explicit LevelDesignDecoder(const LevelDesignRecords& records) : records_(records) {}

    // Every reference names a defined object and no object is referenced twice, so the
    // objects form a tree and nothing is read twice (or forever).
    void CheckReferences() const;
    std::vector<StoredLevel> Levels() const;
    const LevelDesignObject& Resolve(const NrbfReference& reference,
                                     LevelDesignObjectKind expected) const;
    StoredLevel Level(const LevelDesignObject& object) const;
    std::vector<std::optional<LeveledEnemyClass>> Enemies(const LevelDesignObject& array) const;
    LeveledEnemyClass Enemy(const LevelDesignObject& object) const;
    static std::int32_t Number(const LevelDesignObject& object, std::string_view member);

    const LevelDesignRecords& records_;
};

}  // namespace skyrun
