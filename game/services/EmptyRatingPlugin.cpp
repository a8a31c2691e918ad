/*
 * Logs the review request and returns without opening anything.
 */
#include "game/services/EmptyRatingPlugin.h"

#include "engine/core/Log.h"

namespace skyrun {

void EmptyRatingPlugin::RequestStoreReview() {
    Log::Info("This store doesn't support in app rating...");
}

}  // namespace skyrun
