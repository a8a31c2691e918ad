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
#include "game/services/OwnedServiceSlot.h"
#include "game/session/GameSession.h"

namespace skyrun {

namespace {
// Stand-ins for slots that were never filled, so a call made before start-up cannot crash.
template <typename Interface, typename Empty>
Interface& StandIn() {
    // One instance per interface and empty type, built on the first call and shared by later ones;
    // it lives until the process ends, so the returned reference stays valid.
    static Empty service;
    return service;
}

OwnedServiceSlot<IAdsPlugin> ads{&StandIn<IAdsPlugin, EmptyAdsPlugin>};
OwnedServiceSlot<ISocialPlugin> social{&StandIn<ISocialPlugin, EmptySocialPlugin>};
OwnedServiceSlot<IStoreRating> rating{&StandIn<IStoreRating, EmptyRatingPlugin>};
OwnedServiceSlot<IPushNotificationPlugin> push{
    &StandIn<IPushNotificationPlugin, EmptyPushNotificationPlugin>};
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
            // The plugin takes a reference, so a null activities_ is never dereferenced; the
            // desktop starter takes its place.
            return std::make_unique<CafeBazaarRatingPlugin>(activities_ ? *activities_
                                                                        : NoActivities());
        case TargetAppstore::Charkhoone: return std::make_unique<CharkhooneRatingPlugin>();
        default: return std::make_unique<EmptyRatingPlugin>();
    }
}

std::unique_ptr<ISocialPlugin> PluginManager::SocialFor(TargetAppstore store) {
    if (store != TargetAppstore::GooglePlay || !gameServices_)
        return std::make_unique<EmptySocialPlugin>();
    // The account is bound by reference here. A later UseGameServices changes only what the next
    // construction uses, not the plugin already installed.
    auto googlePlay = std::make_unique<GooglePlaySocialPlugin>(*gameServices_);
    // Nothing else signs in, and without it nothing would be reported or shown.
    googlePlay->Initialize(true);
    return googlePlay;
}

PluginManager::PluginManager(TargetAppstore targetAppstore,
                             const std::function<void()>& initializeStoreProducts) {
    // Recorded before the products callback runs, so that callback can already read the store from
    // the session.
    Session().targetAppStore = targetAppstore;
    if (initializeStoreProducts) initializeStoreProducts();
    Log::Info("plugin manager started.");
    // Depends on the order of the TargetAppstore enumerators, but decides only whether this line
    // is logged.
    if (static_cast<int>(targetAppstore) < static_cast<int>(TargetAppstore::CafeBazaar))
        Log::Info("All plugins are ready...");
    social.Install(SocialFor(targetAppstore));
    ads.Install(adsFactory_ ? adsFactory_() : std::make_unique<EmptyAdsPlugin>());
    rating.Install(RatingFor(targetAppstore));
}

void PluginManager::UseAdsFactory(AdsFactory factory) {
    adsFactory_ = std::move(factory);
}

IAdsPlugin& PluginManager::adsPlugin() { return ads.Get(); }
ISocialPlugin& PluginManager::socialPlugin() { return social.Get(); }
IStoreRating& PluginManager::storeRatingPlugin() { return rating.Get(); }
IPushNotificationPlugin& PluginManager::pushNotificationPlugin() { return push.Get(); }

void PluginManager::SetAdsPlugin(std::unique_ptr<IAdsPlugin> plugin) {
    ads.Install(std::move(plugin));
}

void PluginManager::SetSocialPlugin(std::unique_ptr<ISocialPlugin> plugin) {
    social.Install(std::move(plugin));
}

void PluginManager::SetStoreRatingPlugin(std::unique_ptr<IStoreRating> plugin) {
    rating.Install(std::move(plugin));
}

void PluginManager::SetPushNotificationPlugin(std::unique_ptr<IPushNotificationPlugin> plugin) {
    push.Install(std::move(plugin));
}

bool PluginManager::HasAdsPlugin() { return ads.IsInstalled(); }
bool PluginManager::HasSocialPlugin() { return social.IsInstalled(); }
bool PluginManager::HasStoreRatingPlugin() { return rating.IsInstalled(); }
bool PluginManager::HasPushNotificationPlugin() { return push.IsInstalled(); }

bool PluginManager::SocialServiceIsEmpty() {
    return dynamic_cast<EmptySocialPlugin*>(&socialPlugin()) != nullptr;
}

void PluginManager::UseGameServices(IGameServices* services) {
    gameServices_ = services;
}

void PluginManager::UseActivityStarter(IActivityStarter* activities) {
    activities_ = activities;
}

void PluginManager::Reset() {
    pleaseWaitAnimator.Reset();
    warningPopup.Reset();
    ads.Install(nullptr);
    // Destroys the plugin that refers to the game-services account, so the account's owner may
    // free it once Reset returns.
    social.Install(nullptr);
    rating.Install(nullptr);
    push.Install(nullptr);
    adsFactory_ = nullptr;
    gameServices_ = nullptr;
    activities_ = nullptr;
}

}  // namespace skyrun
