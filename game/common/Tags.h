#pragma once
// Every tag the game gives an object or asks an object for, spelt once, so a misspelt tag
// cannot compile; the name-use test refuses tag strings written anywhere else.
#include <array>
#include <string_view>

namespace skyrun::Tags {

inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kMainCamera = "MainCamera";
inline constexpr const char* kGround = "Ground";
inline constexpr const char* kStar = "Star";
inline constexpr const char* kLootBox = "LootBox";
inline constexpr const char* kEnemy = "Enemy";
inline constexpr const char* kBullet = "Bullet";
inline constexpr const char* kSniperBullet = "Sniper Bullet";
inline constexpr const char* kBigBullet = "Big Bullet";
inline constexpr const char* kRocket = "Rocket";
inline constexpr const char* kThunder = "Thunder";

// A tag that hurts the head on contact; thunder electrocutes instead of being told it hit.
struct ShotTag {
    std::string_view tag;
    bool electrocutes = false;
};

// Every shot the head can take: a new projectile adds its tag here and the head follows.
inline constexpr std::array<ShotTag, 5> kShots{{
    {kBullet, false},
    {kSniperBullet, false},
    {kBigBullet, false},
    {kRocket, false},
    {kThunder, true},
}};

// The shot whose tag is `tag`, or null when the tag is not a shot.
constexpr const ShotTag* FindShot(std::string_view tag) {
    for (const ShotTag& shot : kShots)
        if (shot.tag == tag) return &shot;
    return nullptr;
}

}  // namespace skyrun::Tags
