#pragma once
// The coin prices of characters and followers and the amounts the two free videos pay, as a
// process starts; the target store's values replace them at start-up (economy/StoreProducts).
#include <array>

#include "game/common/CharacterNames.h"
#include "game/common/FollowerNames.h"

namespace skyrun {

struct StorePrices {
    // By CharacterNames order (Robot is owned from the start).
    std::array<int, kCharacterCount> characters{15000, 20000, 28500,  39500, 52000,
                                                0,     650000, 90000, 100000};
    // By FollowerNames order.
    std::array<int, kFollowerCount> followers{6000,  15579, 28549, 18823, 44000,
                                              78565, 11445, 38795, 86156, 66622};
    // Erasers and coins paid by the two free videos.
    int freeEraserPack = 20;
    int freeCoinPack = 500;
};

}  // namespace skyrun
