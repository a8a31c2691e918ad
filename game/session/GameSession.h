#pragma once
// What one run of the game process knows beyond its saved data: flags the start-up sets, the
// store's prices, the chosen faces, hand-overs between scenes. One object, so a test resets the
// whole session at once.
#include <array>
#include <string>

#include "engine/core/ServiceSlot.h"
#include "game/common/CharacterNames.h"
#include "game/common/TargetAppstore.h"
#include "game/session/StorePrices.h"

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

    // The store this build targets, recorded by the service registry (PluginManager).
    TargetAppstore targetAppStore = TargetAppstore::Appstore;
    // What the shop charges and the free videos pay now.
    StorePrices prices;
    // The reminders were set up in this process (PushNotificationInitializer).
    bool remindersSetUp = false;
    // The frame-time overlay is on (FPSDisplay).
    bool fpsShown = false;

    // The phrase labels' faces (FontSettings): [0] English, Japanese, Chinese; [1] the other
    // European languages; the one in use, once a FontSettings has started.
    std::array<std::string, 2> staticFonts{};
    std::string currentFont{};
    bool fontsInitialized = false;
    // The two faces of the Cafe Bazaar build's two-language labels (LocalizationSetting).
    std::string englishFont{};
    std::string persianFont{};
};

// The session start-up builds and installs (main); until then (and in tools) a default one.
ServiceSlot<GameSession>& SessionSlot();

inline GameSession& Session() {
    return SessionSlot().Get();
}

}  // namespace skyrun
