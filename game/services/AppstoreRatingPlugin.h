#pragma once
// The App Store's review service: the platform's own prompt is not used, so nothing opens.
#include "game/services/IStoreRating.h"

namespace skyrun {

class AppstoreRatingPlugin final : public IStoreRating {
public:
    void RequestStoreReview() override {}
    bool CanRequestReview() const override { return false; }
};

}  // namespace skyrun
