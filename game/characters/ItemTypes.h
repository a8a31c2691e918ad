#pragma once
// What kind of cosmetic an item is: it decides where the item sits on the head, and a head
// wears at most one item of each kind.
#include <cstdint>

namespace skyrun {

enum class ItemTypes : std::int32_t {
    Hat = 0,
    Ear = 1,
    Glass = 2,
    Cape = 3,
    BowTie = 4,
    topAccesories = 5,
    buttomAccesories = 6,
    faceAccesories = 7,
    Halo = 8,
    Hair = 9,
    mustache = 10,
    HeadBand = 11,
    OutFit = 12,
    AlienShip = 13,
    HatAddOn = 14,
    Beard = 15,
    SingleAnten = 16,
    DoubleAnten = 17,
};

}  // namespace skyrun
