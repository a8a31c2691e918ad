#pragma once
// The kinds of item each character's item toggle buttons name.
#include <cstdint>

namespace skyrun {

enum class AlienItemType : std::int32_t { AlienShip = 0, OutFit = 1, Hair = 2, Hat = 3 };
enum class AngelItemType : std::int32_t { Glass = 0, Hair = 1, Halo = 2 };
enum class CezarItemType : std::int32_t { Glass = 0, OutFit = 1, HeadBand = 2, Cape = 3 };
enum class MozartItemType : std::int32_t { Hair = 0, Hat = 1, Costume = 2, Glasses = 3 };
enum class RobotItemType : std::int32_t { Hat = 0, Glass = 1, Electrod = 2 };
enum class VampireItemType : std::int32_t { Hat = 0, Ear = 1, Glass = 2, Cape = 3, BowTie = 4 };
enum class VikingItemType : std::int32_t {
    Beard = 0,
    Hair = 1,
    Mustache = 2,
    Hat = 3,
    HatAddOn = 4
};
// Yokozu's hats and hair share one group: a head wears one of them.
enum class YokozuItemType : std::int32_t { Glass = 0, Moustache = 1, Hair_Hat = 2 };

}  // namespace skyrun
