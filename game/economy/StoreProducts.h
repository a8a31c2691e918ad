#pragma once
// The coin prices of characters and followers and the amounts the two free videos pay, set per
// target store and from remote settings; the values live in the session.
#include "engine/platform/IRemoteSettings.h"
#include "engine/platform/Platform.h"

#include "game/common/CharacterNames.h"
#include "game/common/FollowerNames.h"
#include "game/common/TargetAppstore.h"
#include "game/session/GameSession.h"

namespace skyrun {

class StoreProducts {
public:
    // The session's price fields (GameSession::prices), by the names the price tables use.
    // Erasers and coins paid by the two free videos.
    static int& FREE_ERASER_PACK_AMOUNT() { return Session().prices.freeEraserPack; }
    static int& FREE_COIN_PACK_AMOUNT() { return Session().prices.freeCoinPack; }

    // Character prices in coins, by CharacterNames order (Robot is owned from the start).
    static int& ALIEN_PRICE() { return Session().prices.characters[0]; }
    static int& ANGEL_PRICE() { return Session().prices.characters[1]; }
    static int& CAESAR_PRICE() { return Session().prices.characters[2]; }
    static int& COWBOY_PRICE() { return Session().prices.characters[3]; }
    static int& MOZART_PRICE() { return Session().prices.characters[4]; }
    static int& ROBOT_PRICE() { return Session().prices.characters[5]; }
    static int& VAMPIRE_PRICE() { return Session().prices.characters[6]; }
    static int& VIKING_PRICE() { return Session().prices.characters[7]; }
    static int& YOKOZU_PRICE() { return Session().prices.characters[8]; }

    // Follower prices in coins, by FollowerNames order.
    static int& FOLLOWER_ALIEN_PRICE() { return Session().prices.followers[0]; }
    static int& FOLLOWER_HAPPY_PRICE() { return Session().prices.followers[1]; }
    static int& FOLLOWER_PIRATE_PRICE() { return Session().prices.followers[2]; }
    static int& FOLLOWER_GHOST_PRICE() { return Session().prices.followers[3]; }
    static int& FOLLOWER_COOL_PRICE() { return Session().prices.followers[4]; }
    static int& FOLLOWER_DEVIL_PRICE() { return Session().prices.followers[5]; }
    static int& FOLLOWER_CUTE_PRICE() { return Session().prices.followers[6]; }
    static int& FOLLOWER_POOP_PRICE() { return Session().prices.followers[7]; }
    static int& FOLLOWER_KISS_PRICE() { return Session().prices.followers[8]; }
    static int& FOLLOWER_DUMB_PRICE() { return Session().prices.followers[9]; }

    // The character's current price; 0 for a value that is not a character.
    static int GetCharacterPrice(CharacterNames characterName);
    // The follower's current price; 0 for a value that is not a follower.
    static int GetFollowerPrice(FollowerNames followerName);
    // Start-up: a Morvex build (the registry's target store) gets its own price tables.
    static void InitializeStoreProducts();
    // Applies the target store's values: remote settings (each with its initial value as
    // default; the free videos with 40 and 1000) for Appstore, GooglePlay and the Tarvino
    // stores, the Morvex tables for Morvex, nothing for the others.
    static void SetProductsInfo(TargetAppstore targetAppstore,
                                const IRemoteSettings& remoteSettings = Platform::RemoteSettings());
    // Back to the values a process starts with.
    static void ResetToInitialValues();

private:
    static void ApplyMorvexPrices();
    static void ApplyRemoteSettings(const IRemoteSettings& remoteSettings);
};

}  // namespace skyrun
