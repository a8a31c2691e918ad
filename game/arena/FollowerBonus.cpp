/*
 * Keeps a table with one row of tuning changes per follower and applies the chosen row to the
 * head's values. Apply picks the row by number, passes the two float changes through ApplyChange
 * and adds the extra hearts itself.
 */
#include "game/arena/FollowerBonus.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace skyrun {

namespace {

// A change is either a step (value + k) or a scale written as value + value × k.
struct Change {
    enum class Kind { None, Add, Scale };
    Kind kind = Kind::None;
    float k = 0.0f;
};

struct Row {
    // An empty {} in the table keeps Kind::None, which ApplyChange neither applies nor logs.
    Change regeneration;
    Change speed;
    int extraHearts = 0;
};

constexpr Change Add(float k) {
    return {Change::Kind::Add, k};
}
constexpr Change Scale(float k) {
    return {Change::Kind::Scale, k};
}

// In FollowerNames order: Alien, Happy, Pirate, Ghost, Cool, Devil, Cute, Poop, Kiss, Dumb.
constexpr std::array<Row, 10> kRows{{
    {Add(-1.28f), {}, 0},
    {{}, {}, 1},
    {Scale(-0.28f), {}, 1},
    {Add(-0.45f), {}, 1},
    {{}, Scale(0.12f), 0},
    {Scale(-0.55f), {}, 1},
    {Add(-0.3888f), {}, 0},
    {{}, Scale(-0.35f), 1},
    {Scale(-0.35f), Scale(0.2f), 0},
    {{}, Scale(0.2659f), 1},
}};

void ApplyChange(const Change& change, float& value, const char* name) {
    if (change.kind == Change::Kind::None) return;
    const float before = value;
    // On the default regeneration time of 12, Add(-1.28f) gives 10.72 and Scale(-0.28f) gives 12 -
    // 3.36 = 8.64, so k in a scale is a signed fraction.
    value = change.kind == Change::Kind::Add ? value + change.k : value + value * change.k;
    Log::Info(std::string(name) + " " + std::to_string(before) + " -> " + std::to_string(value));
}

}  // namespace

void FollowerBonus::Apply(int follower, Tuning& tuning) {
    // Must come before the cast below, which would turn a negative number into a huge index.
    if (follower < 0 || follower >= static_cast<int>(kRows.size())) return;
    const Row& row = kRows[static_cast<std::size_t>(follower)];
    ApplyChange(row.regeneration, tuning.healthRegenerationTime, "healthRegenerationTime");
    ApplyChange(row.speed, tuning.speed, "speed");
    if (row.extraHearts != 0) {
        const int before = tuning.maxHealth;
        tuning.maxHealth += row.extraHearts;
        Log::Info("maxHealth " + std::to_string(before) + " -> " +
                  std::to_string(tuning.maxHealth));
    }
}

}  // namespace skyrun
