#pragma once
// Charkhoone's review service: opens the Charkhoone client's comment page for the game.
#include "game/services/RatingAddresses.h"
#include "game/services/UrlRatingPlugin.h"

namespace skyrun {

class CharkhooneRatingPlugin final : public UrlRatingPlugin {
public:
    CharkhooneRatingPlugin() : UrlRatingPlugin(RatingAddresses::CHARKHOONE_COMMENTS) {}
};

}  // namespace skyrun
