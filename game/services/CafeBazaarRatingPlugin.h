#pragma once
// Cafe Bazaar's review service: an Android intent that opens the Cafe Bazaar client on the
// game's review screen.
#include "engine/platform/IActivityStarter.h"
#include "game/services/IStoreRating.h"

namespace skyrun {

class CafeBazaarRatingPlugin final : public IStoreRating {
public:
    // The intent class's ACTION_EDIT constant.
    static constexpr const char* kActionEdit = "android.intent.action.EDIT";

    // `activities` must outlive the plugin.
    explicit CafeBazaarRatingPlugin(IActivityStarter& activities) : activities_(activities) {}

    void RequestStoreReview() override;
    // The Cafe Bazaar client must be installed.
    bool CanRequestReview() const override;
    // The edit intent for the review address, restricted to the Cafe Bazaar client.
    static AndroidIntent ReviewIntent();

private:
    IActivityStarter& activities_;
};

}  // namespace skyrun
