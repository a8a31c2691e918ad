#pragma once
// The process-wide coin prices of characters and followers and the amounts the two free
// videos pay, set per target store and from remote settings.
#include <array>

#include "engine/platform/IRemoteSettings.h"
#include "engine/platform/Platform.h"

#include "game/common/CharacterNames.h"
#include "game/common/FollowerNames.h"
#include "game/common/TargetAppstore.h"

namespace skyrun {

class StoreProducts {
private:
    // Declared before the named fields, which refer into them.
    static constexpr std::array<int, kCharacterCount> kInitialCharacterPrices{
        15000, 20000, 28500, 39500, 52000, 0, 650000, 90000, 100000};
    static constexpr std::array<int, kFollowerCount> kInitialFollowerPrices{
        6000, 15579, 28549, 18823, 44000, 78565, 11445, 38795, 86156, 66622};
    static inline std::array<int, kCharacterCount> characterPrices_ = kInitialCharacterPrices;
    static inline std::array<int, kFollowerCount> followerPrices_ = kInitialFollowerPrices;
    static constexpr int kInitialFreeEraserAmount = 20;
    static constexpr int kInitialFreeCoinAmount = 500;

public:
    // Erasers and coins paid by the two free videos.
    static inline int FREE_ERASER_PACK_AMOUNT = kInitialFreeEraserAmount;
    static inline int FREE_COIN_PACK_AMOUNT = kInitialFreeCoinAmount;

    // Character prices in coins, by CharacterNames order (Robot is owned from the start).
    static inline int& ALIEN_PRICE = characterPrices_[0];
    static inline int& ANGEL_PRICE = characterPrices_[1];
    static inline int& CAESAR_PRICE = characterPrices_[2];
    static inline int& COWBOY_PRICE = characterPrices_[3];
    static inline int& MOZART_PRICE = characterPrices_[4];
    static inline int& ROBOT_PRICE = characterPrices_[5];
    static inline int& VAMPIRE_PRICE = characterPrices_[6];
    static inline int& VIKING_PRICE = characterPrices_[7];
    static inline int& YOKOZU_PRICE = characterPrices_[8];

    // Follower prices in coins, by FollowerNames order.
    static inline int& FOLLOWER_ALIEN_PRICE = followerPrices_[0];
    static inline int& FOLLOWER_HAPPY_PRICE = followerPrices_[1];
    static inline int& FOLLOWER_PIRATE_PRICE = followerPrices_[2];
    static inline int& FOLLOWER_GHOST_PRICE = followerPrices_[3];
    static inline int& FOLLOWER_COOL_PRICE = followerPrices_[4];
    static inline int& FOLLOWER_DEVIL_PRICE = followerPrices_[5];
    static inline int& FOLLOWER_CUTE_PRICE = followerPrices_[6];
    static inline int& FOLLOWER_POOP_PRICE = followerPrices_[7];
    static inline int& FOLLOWER_KISS_PRICE = followerPrices_[8];
    static inline int& FOLLOWER_DUMB_PRICE = followerPrices_[9];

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
    // Back to the values the process starts with.
    static void ResetToInitialValues();

private:
    static void ApplyMorvexPrices();
    static void ApplyRemoteSettings(const IRemoteSettings& remoteSettings);
};

}  // namespace skyrun
