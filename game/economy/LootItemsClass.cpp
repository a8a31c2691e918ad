#include "game/economy/LootItemsClass.h"

#include "engine/core/Random.h"

namespace skyrun {

LootItemsClass::LootItemsClass() : LootItemsClass(FromRoll(Random::Value())) {}

LootItemsClass LootItemsClass::FromRoll(float roll) {
    for (const LootBand& band : kBands) {
        const bool last = &band == &kBands.back();
        if (roll >= band.rollBelow && !last) continue;
        // A fixed amount draws nothing, so the generator's sequence stays as it was.
        if (band.least == band.most) return {band.type, band.least};
        return {band.type, Random::RandInt(band.least, band.most + 1)};
    }
    return {};
}

}  // namespace skyrun
