#pragma once
// The review service of stores without in-app rating: it only says so in the log.
#include "game/services/IStoreRating.h"

namespace skyrun {

class EmptyRatingPlugin final : public IStoreRating {
public:
    void RequestStoreReview() override;
    bool CanRequestReview() const override { return false; }
};

}  // namespace skyrun
