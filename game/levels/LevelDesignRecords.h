#pragma once
// The objects of a level design file as its records give them, before they are joined up:
// each object by id, with its member values and, for arrays, its non-null slots.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skyrun {

enum class LevelDesignObjectKind : std::uint8_t {
    List,
    Level,
    Enemy,
    EnemyType,
    LevelArray,
    EnemyArray
};

// A reference to an object and the byte where it was read.
struct NrbfReference {
    std::int32_t id = 0;
    std::size_t offset = 0;
};

// A member value: a number (Int32, Boolean, an inline enum) or a reference (none for null).
struct NrbfValue {
    std::int32_t number = 0;
    std::optional<NrbfReference> reference;
};

struct LevelDesignObject {
    LevelDesignObjectKind kind = LevelDesignObjectKind::List;
    std::size_t offset = 0;
    std::map<std::string, NrbfValue, std::less<>> members;
    // Arrays: the length and the slots that hold a reference, by index.
    std::int32_t length = 0;
    std::vector<std::pair<std::int32_t, NrbfReference>> elements;
};

struct LevelDesignRecords {
    std::int32_t rootId = 0;
    std::map<std::int32_t, LevelDesignObject> objects;
    // Every reference in the file, wherever it sits.
    std::vector<NrbfReference> references;
};

}  // namespace skyrun
