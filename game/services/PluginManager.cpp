#include "game/services/PluginManager.h"

#include "engine/core/Log.h"
#include "game/services/EmptyAdsPlugin.h"
#include "game/services/EmptyPushNotificationPlugin.h"
#include "game/services/EmptyRatingPlugin.h"
#include "game/services/EmptySocialPlugin.h"

namespace skyrun {

namespace {
// Stand-ins for slots that were never filled, so a call made before start-up cannot crash.
template <typename Empty>
Empty& StandIn() {
    static Empty service;
    return service;
}
}  // namespace

PluginManager::PluginManager(TargetAppstore targetAppstore,
                             const std::function<void()>& initializeStoreProducts) {
    targetAppStore = targetAppstore;
    if (initializeStoreProducts) initializeStoreProducts();
    Log::Info("plugin manager started.");
    if (static_cast<int>(targetAppstore) < static_cast<int>(TargetAppstore::CafeBazaar))
        Log::Info("All plugins are ready...");
    social_ = std::make_unique<EmptySocialPlugin>();
    ads_ = adsFactory_ ? adsFactory_() : std::make_unique<EmptyAdsPlugin>();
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

void PluginManager::Reset() {
    targetAppStore = TargetAppstore::Appstore;
    pleaseWaitAnimator.Reset();
    warningPopup.Reset();
    ads_.reset();
    social_.reset();
    rating_.reset();
    push_.reset();
    adsFactory_ = nullptr;
}

}  // namespace skyrun
