#pragma once
// A session of the test's own: a fresh GameSession is installed for the helper's lifetime, so
// no flag, price, face or hand-over passes from one test to the next.
#include "game/session/GameSession.h"

namespace skyrun::test {

class FreshSession {
public:
    FreshSession() { SessionSlot().Set(&session); }
    ~FreshSession() { SessionSlot().Set(nullptr); }
    FreshSession(const FreshSession&) = delete;
    FreshSession& operator=(const FreshSession&) = delete;

    // Forgets everything this process knew, as a new launch of the game would.
    void NewProcess() { session = GameSession{}; }

    GameSession session;
};

}  // namespace skyrun::test
