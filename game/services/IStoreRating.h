#pragma once
// The store's review prompt or review page for this game.
namespace skyrun {

class IStoreRating {
public:
    virtual ~IStoreRating() = default;
    // Asks the player to review the game in the store.
    virtual void RequestStoreReview() = 0;
    // False where a review request can do nothing on this device (no in-app rating, or the
    // store's client is missing), so the player's answer is not taken as a rating.
    virtual bool CanRequestReview() const { return true; }
};

}  // namespace skyrun
