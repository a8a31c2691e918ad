#include "game/services/PluginManager.h"

#include "engine/core/Log.h"
#include "engine/platform/desktop/DesktopActivityStarter.h"
#include "game/services/AppstoreRatingPlugin.h"
#include "game/services/CafeBazaarRatingPlugin.h"
#include "game/services/CharkhooneRatingPlugin.h"
#include "game/services/EmptyAdsPlugin.h"
#include "game/services/EmptyPushNotificationPlugin.h"
#include "game/services/EmptyRatingPlugin.h"
#include "game/services/EmptySocialPlugin.h"
#include "game/services/GooglePlayRatingPlugin.h"
#include "game/services/GooglePlaySocialPlugin.h"

namespace skyrun {

namespace {
// Stand-ins for slots that were never filled, so a call made before start-up cannot crash.
template <typename Empty>
Empty& StandIn() {
    static Empty service;
    return service;
}
IActivityStarter& NoActivities() {
    static DesktopActivityStarter none;
    return none;
}
}  // namespace

std::unique_ptr<IStoreRating> PluginManager::RatingFor(TargetAppstore store) {
    switch (store) {
        case TargetAppstore::Appstore: return std::make_unique<AppstoreRatingPlugin>();
        case TargetAppstore::GooglePlay: return std::make_unique<GooglePlayRatingPlugin>();
        case TargetAppstore::CafeBazaar:
            return std::make_unique<CafeBazaarRatingPlugin>(activities_ ? *activities_
                                                                        : NoActivities());
        case TargetAppstore::Charkhoone: return std::make_unique<CharkhooneRatingPlugin>();
        default: return std::make_unique<EmptyRatingPlugin>();
    }
}

std::unique_ptr<ISocialPlugin> PluginManager::SocialFor(TargetAppstore store) {
    if (store != TargetAppstore::GooglePlay || !gameServices_)
        return std::make_unique<EmptySocialPlugin>();
    auto social = std::make_unique<GooglePlaySocialPlugin>(*gameServices_, storedBest_);
    // Nothing else signs in, and without it nothing would be reported or shown.
    social->Initialize(true);
    return social;
}

PluginManager::PluginManager(TargetAppstore targetAppstore,
                             const std::function<void()>& initializeStoreProducts) {
    targetAppStore = targetAppstore;
    if (initializeStoreProducts) initializeStoreProducts();
    Log::Info("plugin manager started.");
    if (static_cast<int>(targetAppstore) < static_cast<int>(TargetAppstore::CafeBazaar))
        Log::Info("All plugins are ready...");
    social_ = SocialFor(targetAppstore);
    ads_ = adsFactory_ ? adsFactory_() : std::make_unique<EmptyAdsPlugin>();
    rating_ = RatingFor(targetAppstore);
}

void PluginManager::UseAdsFactory(AdsFactory factory) {
    adsFactory_ = std::move(factory);
}

IAdsPlugin& PluginManager::adsPlugin() {
    return ads_ ? *ads_ : StandIn<EmptyAdsPlugin>();
}

ISocialPlugin& PluginManager::socialPlugin() {
    return social_ ? *social_ : StandIn<EmptySocialPlugin>();
}

IStoreRating& PluginManager::storeRatingPlugin() {
    return rating_ ? *rating_ : StandIn<EmptyRatingPlugin>();
}

IPushNotificationPlugin& PluginManager::pushNotificationPlugin() {
    return push_ ? *push_ : StandIn<EmptyPushNotificationPlugin>();
}

void PluginManager::SetAdsPlugin(std::unique_ptr<IAdsPlugin> plugin) {
    ads_ = std::move(plugin);
}

void PluginManager::SetSocialPlugin(std::unique_ptr<ISocialPlugin> plugin) {
    social_ = std::move(plugin);
}

void PluginManager::SetStoreRatingPlugin(std::unique_ptr<IStoreRating> plugin) {
    rating_ = std::move(plugin);
}

void PluginManager::SetPushNotificationPlugin(std::unique_ptr<IPushNotificationPlugin> plugin) {
    push_ = std::move(plugin);
}

bool PluginManager::SocialServiceIsEmpty() {
    return dynamic_cast<EmptySocialPlugin*>(&socialPlugin()) != nullptr;
}

void PluginManager::UseGameServices(IGameServices* services, std::function<int()> storedBest) {
    gameServices_ = services;
    storedBest_ = std::move(storedBest);
}

void PluginManager::UseActivityStarter(IActivityStarter* activities) {
    activities_ = activities;
}

void PluginManager::Reset() {
    targetAppStore = TargetAppstore::Appstore;
    pleaseWaitAnimator.Reset();
    warningPopup.Reset();
    ads_.reset();
    social_.reset();
    rating_.reset();
    push_.reset();
    adsFactory_ = nullptr;
    gameServices_ = nullptr;
    storedBest_ = nullptr;
    activities_ = nullptr;
}

}  // namespace skyrun
