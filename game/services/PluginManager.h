#pragma once
// The process-wide registry through which game code reaches the outside services of the
// build's target store, and the shared UI objects that the active scene publishes.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "game/common/TargetAppstore.h"
#include "game/services/IAdsPlugin.h"
#include "game/services/IPushNotificationPlugin.h"
#include "game/services/ISocialPlugin.h"
#include "game/services/IStoreRating.h"

namespace skyrun {

class Animator;
class MessagePopup;

class PluginManager {
public:
    // Fills the registry for `targetAppstore`: records the store, runs
    // `initializeStoreProducts` (the per-store prices, which live outside this folder), logs,
    // and installs a fresh empty social service and a fresh ads service (empty unless an
    // ads factory is in use). Other slots keep what they hold.
    explicit PluginManager(TargetAppstore targetAppstore,
                           const std::function<void()>& initializeStoreProducts = {});

    // The store this build targets.
    static inline TargetAppstore targetAppStore = TargetAppstore::Appstore;
    // The active scene's please-wait overlay and warning popup (borrowed from that scene).
    static inline Ref<Animator> pleaseWaitAnimator;
    static inline Ref<MessagePopup> warningPopup;

    // The current services; a slot that was never filled answers with its empty service.
    static IAdsPlugin& adsPlugin();
    static ISocialPlugin& socialPlugin();
    static IStoreRating& storeRatingPlugin();
    static IPushNotificationPlugin& pushNotificationPlugin();

    // Installs a service in its slot; the registry owns it. nullptr empties the slot.
    static void SetAdsPlugin(std::unique_ptr<IAdsPlugin> plugin);
    static void SetSocialPlugin(std::unique_ptr<ISocialPlugin> plugin);
    static void SetStoreRatingPlugin(std::unique_ptr<IStoreRating> plugin);
    static void SetPushNotificationPlugin(std::unique_ptr<IPushNotificationPlugin> plugin);
    // True when the slot holds an installed service rather than the stand-in.
    static bool HasAdsPlugin();
    static bool HasSocialPlugin();
    static bool HasStoreRatingPlugin();
    static bool HasPushNotificationPlugin();

    // Makes every later construction install the ads service `factory` makes instead of the
    // empty one (the desktop's demo ads); an empty factory restores the empty service.
    using AdsFactory = std::function<std::unique_ptr<IAdsPlugin>()>;
    static void UseAdsFactory(AdsFactory factory);

    // Back to the state before any construction: empty slots, Appstore, no UI objects, no
    // ads factory.
    static void Reset();

private:
    static inline AdsFactory adsFactory_;
};

}  // namespace skyrun
