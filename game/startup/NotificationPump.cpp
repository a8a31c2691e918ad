#include "game/startup/NotificationPump.h"

#include <chrono>

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

namespace skyrun {

void NotificationPump::Update() {
    // Real time: a paused game still receives its reminders.
    sinceLastCheck_ += Time::unscaledDeltaTime();
    if (sinceLastCheck_ < kIntervalSeconds) return;
    sinceLastCheck_ = 0.0f;
    Platform::Notifications().DeliverDue(std::chrono::system_clock::now());
}

}  // namespace skyrun
