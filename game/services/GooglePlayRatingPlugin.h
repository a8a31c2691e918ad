#pragma once
// GooglePlay's review service: opens the game's Google Play page.
#include "game/services/RatingAddresses.h"
#include "game/services/UrlRatingPlugin.h"

namespace skyrun {

class GooglePlayRatingPlugin final : public UrlRatingPlugin {
public:
    GooglePlayRatingPlugin() : UrlRatingPlugin(RatingAddresses::GOOGLE_PLAY) {}
};

}  // namespace skyrun
