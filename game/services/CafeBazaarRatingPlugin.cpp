/*
 * The availability check and the request both build their intent through ReviewIntent, so what is
 * tested is exactly what is launched.
 */
#include "game/services/CafeBazaarRatingPlugin.h"

#include <string>

#include "engine/core/Log.h"
#include "game/services/RatingAddresses.h"

namespace skyrun {

AndroidIntent CafeBazaarRatingPlugin::ReviewIntent() {
    AndroidIntent intent;
    intent.action = kActionEdit;
    intent.data = std::string(RatingAddresses::CAFE_BAZAAR_REVIEW);
    intent.package = std::string(RatingAddresses::CAFE_BAZAAR_PACKAGE);
    return intent;
}

void CafeBazaarRatingPlugin::RequestStoreReview() {
    // A failed start is only logged; the caller learns nothing, so it should ask CanRequestReview
    // first.
    if (!activities_.StartActivity(ReviewIntent()))
        Log::Warning("The Cafe Bazaar client could not open the review screen");
}

bool CafeBazaarRatingPlugin::CanRequestReview() const {
    return activities_.CanStart(ReviewIntent());
}

}  // namespace skyrun
