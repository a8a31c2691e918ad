#pragma once
// The store's review prompt or review page for this game.
namespace skyrun {

class IStoreRating {
public:
    virtual ~IStoreRating() = default;
    // Asks the player to review the game in the store.
    virtual void RequestStoreReview() = 0;
};

}  // namespace skyrun
