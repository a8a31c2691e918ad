/*
 * Holds one default session, made on first use, and the slot that hands it out.
 */
#include "game/session/GameSession.h"

namespace skyrun {

namespace {
GameSession& DefaultSession() {
    static GameSession session;
    return session;
}
}  // namespace

ServiceSlot<GameSession>& SessionSlot() {
    static ServiceSlot<GameSession> slot(&DefaultSession);
    return slot;
}

}  // namespace skyrun
