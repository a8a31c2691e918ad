/*
 * Keeps the coin prices and free-video payouts in the session's `prices` and looks them up by enum
 * value. Two sources can overwrite the starting values, the fixed Morvex tables or the remote
 * settings, and the target store decides which. Nothing is cached here, so a lookup returns what
 * the session holds at that moment. The tables are matched by index alone, so their order must
 * stay that of the enums.
 */
#include "game/economy/StoreProducts.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/session/GameSession.h"

namespace skyrun {

namespace {
// Remote keys in price order; Robot has none, and Cezar's key says "Caesar".
constexpr std::array<std::string_view, kCharacterCount> kCharacterPriceKeys{
    "CharacterPrice_Alien",   "CharacterPrice_Angel",  "CharacterPrice_Caesar",
    "CharacterPrice_Cowboy",  "CharacterPrice_Mozart", "",
    "CharacterPrice_Vampire", "CharacterPrice_Viking", "CharacterPrice_Yokozu"};
// The same index picks the key here and the slot in `prices.followers`, so a swapped pair would
// give two followers each other's price.
constexpr std::array<std::string_view, kFollowerCount> kFollowerPriceKeys{
    "FollowerPrice_Alien", "FollowerPrice_Happy", "FollowerPrice_Pirate", "FollowerPrice_Ghost",
    "FollowerPrice_Cool",  "FollowerPrice_Devil", "FollowerPrice_Cute",   "FollowerPrice_Poop",
    "FollowerPrice_Kiss",  "FollowerPrice_Dumb"};
// The 0 stands in Robot's slot to keep the later entries aligned; ApplyMorvexPrices skips it.
constexpr std::array<int, kCharacterCount> kMorvexCharacterPrices{5000, 7200,  9500,  13400, 17500,
                                                                  0,    22000, 30000, 35000};
constexpr std::array<int, kFollowerCount> kMorvexFollowerPrices{2000,  3000, 8500,  6000,  14000,
                                                                25000, 3750, 12500, 36000, 22000};
constexpr int kRobotIndex = static_cast<int>(CharacterNames::Robot);

// A negative price or payout would pay the player for buying; such a setting is refused.
int ReadAmount(const IRemoteSettings& remoteSettings, std::string_view key, int defaultValue) {
    const int value = remoteSettings.GetInt(key, defaultValue);
    // Zero is accepted, so a setting can make an item free; -1 is logged and replaced by the
    // default.
    if (value >= 0) return value;
    Log::Warning("remote setting '" + std::string(key) + "' is " + std::to_string(value) +
                 ", below 0; using " + std::to_string(defaultValue));
    return defaultValue;
}
}  // namespace

int StoreProducts::GetCharacterPrice(CharacterNames characterName) {
    const auto index = static_cast<int>(characterName);
    // The index is checked at both ends, so a number cast to the enum, such as -1 or
    // kCharacterCount, gives 0 instead of reading outside the array.
    return index >= 0 && index < kCharacterCount ? Session().prices.characters[index] : 0;
}

int StoreProducts::GetFollowerPrice(FollowerNames followerName) {
    const auto index = static_cast<int>(followerName);
    return index >= 0 && index < kFollowerCount ? Session().prices.followers[index] : 0;
}

void StoreProducts::InitializeStoreProducts() {
    // The session's target store must be set before this runs; for other stores the prices stay as
    // they are.
    if (Session().targetAppStore == TargetAppstore::Morvex) ApplyMorvexPrices();
}

void StoreProducts::SetProductsInfo(TargetAppstore targetAppstore,
                                    const IRemoteSettings& remoteSettings) {
    switch (targetAppstore) {
        case TargetAppstore::Appstore:
        case TargetAppstore::GooglePlay:
        case TargetAppstore::Tarvino_iOS:
        case TargetAppstore::Tarvino_Android:
            ApplyRemoteSettings(remoteSettings);
            break;
        case TargetAppstore::Morvex:
            ApplyMorvexPrices();
            break;
        // These stores keep whatever the session holds, including values applied earlier, since
        // nothing is reset here.
        case TargetAppstore::CafeBazaar:
        case TargetAppstore::Charkhoone:
        case TargetAppstore::Amazon:
            break;
    }
}

void StoreProducts::ResetToInitialValues() {
    // Replaces the whole struct, so the free-video payouts go back together with the prices.
    Session().prices = StorePrices{};
}

void StoreProducts::ApplyMorvexPrices() {
    StorePrices& prices = Session().prices;
    for (int i = 0; i < kCharacterCount; ++i)
        if (i != kRobotIndex) prices.characters[i] = kMorvexCharacterPrices[i];
    // Copies all followers at once; the two free-video payouts are left alone.
    prices.followers = kMorvexFollowerPrices;
}

void StoreProducts::ApplyRemoteSettings(const IRemoteSettings& remoteSettings) {
    // Defaults come from a fresh StorePrices and not from the session, so a refused setting falls
    // back to the starting price even after other prices were applied.
    const StorePrices initial;
    StorePrices& prices = Session().prices;
    prices.freeEraserPack = ReadAmount(remoteSettings, "FreeErasersByVideo", 40);
    prices.freeCoinPack = ReadAmount(remoteSettings, "FreeCoinsByVideo", 1000);
    for (int i = 0; i < kCharacterCount; ++i)
        if (i != kRobotIndex)
            prices.characters[i] =
                ReadAmount(remoteSettings, kCharacterPriceKeys[i], initial.characters[i]);
    for (int i = 0; i < kFollowerCount; ++i)
        prices.followers[i] = ReadAmount(remoteSettings, kFollowerPriceKeys[i], initial.followers[i]);
}

}  // namespace skyrun
