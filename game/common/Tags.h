#pragma once
// Every tag the game gives an object or asks an object for, spelt once, so a misspelt tag
// cannot compile; the name-use test refuses tag strings written anywhere else.
#include <array>
#include <string_view>

namespace skyrun::Tags {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kMainCamera = "MainCamera";
inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kStar = "Star";
inline constexpr std::string_view kLootBox = "LootBox";
// A ground soldier's body: trees eat it and lightning strikes it.
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kBullet = "Bullet";
inline constexpr std::string_view kSniperBullet = "Sniper Bullet";
inline constexpr std::string_view kBigBullet = "Big Bullet";
inline constexpr std::string_view kRocket = "Rocket";
inline constexpr std::string_view kThunder = "Thunder";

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
