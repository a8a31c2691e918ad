/*
 * Registers its own fakes with the process-wide Platform and PluginManager, so game code under
 * test reaches them without being handed anything. The base SavedDataScope resets PluginManager
 * before the constructor body installs the ads, and the destructor withdraws the Platform pointers
 * before the fakes they point at are destroyed. Tests then step time, finish videos and count
 * analytics.
 */
#pragma once
// A headless app with fresh saved data, a scripted ad service, a settable wall clock and
// recording analytics, haptics, remote settings and notifications, for the reward screens.
#include <memory>
#include <string>

#include "engine/platform/NotificationScheduler.h"
#include "engine/platform/Platform.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "engine/platform/fakes/MemoryRemoteSettings.h"
#include "engine/platform/fakes/RecordingAnalytics.h"
#include "engine/platform/fakes/RecordingHaptics.h"
#include "game/arena/LevelFixture.h"
#include "game/common/ClockScopes.h"
#include "game/economy/SavedDataFixture.h"
#include "game/services/PluginManager.h"
#include "support/AppFixture.h"

namespace skyrun::test {

class EconomyFixture : public AppFixture, public SavedDataScope {
protected:
    EconomyFixture() : clock(Utc(2026, 3, 10, 12)) {
        Platform::SetAnalytics(&analytics);
        Platform::SetHaptics(&haptics);
        Platform::SetRemoteSettings(&remote);
        Platform::SetNotifications(&notifications);
        auto scripted = std::make_unique<ScriptedAds>();
        ads = scripted.get();
        PluginManager::SetAdsPlugin(std::move(scripted));
        World::RegisterScene("Main Menu", [](World& w) { w.CreateObject("Menu Stand-in"); });
    }
    ~EconomyFixture() override {
        Platform::SetAnalytics(nullptr);
        Platform::SetHaptics(nullptr);
        Platform::SetRemoteSettings(nullptr);
        Platform::SetNotifications(nullptr);
    }

    // Sixty frames make a second. Adding 0.5 rounds to the nearest frame, so a product just under
    // a whole number loses none: 0.99 s is 59.4, giving 59.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Plays the last shown video to its end, watched (true) or closed early.
    void FinishVideo(bool watched) {
        if (ads->start) ads->start(true);
        if (ads->done) ads->done(watched);
    }
    // Counts matching parameters, not events: an event without the key adds nothing.
    int Count(const std::string& event, const std::string& key) const {
        int count = 0;
        for (const AnalyticsEvent& e : analytics.Events())
            for (const auto& param : e.params)
                if (e.name == event && param.first == key) ++count;
        return count;
    }

    ScopedWallClock clock;
    RecordingAnalytics analytics;
    RecordingHaptics haptics;
    MemoryRemoteSettings remote;
    // Declared before notifications, whose initializer takes it.
    MemoryPreferenceStore notificationRecord;
    NotificationScheduler notifications{notificationRecord};
    // Not owned: PluginManager holds the object, so this dangles once the plugin is reset or
    // replaced.
    ScriptedAds* ads = nullptr;
};

}  // namespace skyrun::test
