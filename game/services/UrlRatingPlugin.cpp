/*
 * Opens a fixed store address through the platform's URL opener; a failure goes to the log, not to
 * the caller.
 */
#include "game/services/UrlRatingPlugin.h"

#include "engine/core/Log.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/platform/Platform.h"

namespace skyrun {

void UrlRatingPlugin::RequestStoreReview() {
    if (!Platform::UrlOpener().Open(address_))
        Log::Warning("The store's review page could not be opened");
}

bool UrlRatingPlugin::CanRequestReview() const {
    // Judges the address alone and opens nothing.
    return IUrlOpener::IsWebAddress(address_);
}

}  // namespace skyrun
