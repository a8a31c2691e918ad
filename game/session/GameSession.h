#pragma once
// What one run of the game process knows beyond its saved data: flags the start-up sets and
// hand-overs between scenes. One object, so a test resets the whole session at once.
#include "engine/core/ServiceSlot.h"
#include "game/common/CharacterNames.h"

namespace skyrun {

struct GameSession {
    // True through every run of the process that wrote the first-launch data.
    bool firstSession = false;
    // True through the run of the process that wrote the developer first-launch data.
    bool developerFirstSession = false;
    // Buying and unlocking neither check nor take currency.
    bool unlimitedCurrency = false;
    // The settings panel offers its testing options.
    bool developerBuild = false;
    // The level-skip button shows and the cannibal tree spares the player.
    bool godMode = false;
    // The K key ends the run: a developer key, so off unless the build or --dev turns it on
    // (a stray press on a keyboard must not end a player's run).
    bool developerKeys = false;
    // Set by every daily-reward collection; the main menu stops offering the reward.
    bool dailyRewardCollected = false;
    // The character the game-over panel points at, handed to the character screen across the
    // scene change: that screen opens on it while the flag is set, and clears it.
    CharacterNames lastAvailableCharacter = CharacterNames::Alien;
    bool showLastAvailableCharacter = false;
};

// The session start-up installs; until then (and in tools) a default one.
ServiceSlot<GameSession>& SessionSlot();

inline GameSession& Session() {
    return SessionSlot().Get();
}

}  // namespace skyrun
