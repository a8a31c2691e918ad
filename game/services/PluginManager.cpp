#include "game/services/PluginManager.h"

#include "engine/core/Log.h"
#include "game/services/EmptyAdsPlugin.h"
#include "game/services/EmptyPushNotificationPlugin.h"
#include "game/services/EmptyRatingPlugin.h"
#include "game/services/EmptySocialPlugin.h"
#include "game/services/OwnedServiceSlot.h"

namespace skyrun {

namespace {
// Stand-ins for slots that were never filled, so a call made before start-up cannot crash.
template <typename Interface, typename Empty>
Interface& StandIn() {
    static Empty service;
    return service;
}

OwnedServiceSlot<IAdsPlugin> ads{&StandIn<IAdsPlugin, EmptyAdsPlugin>};
OwnedServiceSlot<ISocialPlugin> social{&StandIn<ISocialPlugin, EmptySocialPlugin>};
OwnedServiceSlot<IStoreRating> rating{&StandIn<IStoreRating, EmptyRatingPlugin>};
OwnedServiceSlot<IPushNotificationPlugin> push{
    &StandIn<IPushNotificationPlugin, EmptyPushNotificationPlugin>};
}  // namespace

PluginManager::PluginManager(TargetAppstore targetAppstore,
                             const std::function<void()>& initializeStoreProducts) {
    targetAppStore = targetAppstore;
    if (initializeStoreProducts) initializeStoreProducts();
    Log::Info("plugin manager started.");
    if (static_cast<int>(targetAppstore) < static_cast<int>(TargetAppstore::CafeBazaar))
        Log::Info("All plugins are ready...");
    social.Install(std::make_unique<EmptySocialPlugin>());
    ads.Install(adsFactory_ ? adsFactory_() : std::make_unique<EmptyAdsPlugin>());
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

void PluginManager::Reset() {
    targetAppStore = TargetAppstore::Appstore;
    pleaseWaitAnimator.Reset();
    warningPopup.Reset();
    ads.Install(nullptr);
    social.Install(nullptr);
    rating.Install(nullptr);
    push.Install(nullptr);
    adsFactory_ = nullptr;
}

}  // namespace skyrun
