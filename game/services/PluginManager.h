#pragma once
// The process-wide registry through which game code reaches the outside services of the
// build's target store, and the shared UI objects that the active scene publishes.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/platform/IActivityStarter.h"
#include "engine/platform/IGameServices.h"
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
    // Fills the registry for `targetAppstore`: records the store in the session, runs
    // `initializeStoreProducts` (the per-store prices, which live outside this folder), logs,
    // and installs a fresh social service (the game-services one for GooglePlay when an
    // account is in use, else the empty one, which signs in at once), a fresh ads service
    // (empty unless an ads factory is in use) and the store's rating service. The push slot
    // keeps what it holds.
    explicit PluginManager(TargetAppstore targetAppstore,
                           const std::function<void()>& initializeStoreProducts = {});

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

    // True when the social slot holds the empty service (its buttons are then hidden).
    static bool SocialServiceIsEmpty();

    // The game-services account a GooglePlay registry reports to (borrowed; nullptr: none).
    static void UseGameServices(IGameServices* services);
    // Starts Android activities for the rating services that need them (borrowed; nullptr:
    // none, as on a desktop).
    static void UseActivityStarter(IActivityStarter* activities);

    // Back to the state before any construction: empty slots, no UI objects, no ads factory,
    // no game-services account, no activity starter. The recorded store is the session's.
    static void Reset();

private:
    static std::unique_ptr<ISocialPlugin> SocialFor(TargetAppstore store);
    static std::unique_ptr<IStoreRating> RatingFor(TargetAppstore store);

    static inline AdsFactory adsFactory_;
    static inline IGameServices* gameServices_ = nullptr;
    static inline IActivityStarter* activities_ = nullptr;
};

}  // namespace skyrun
