#pragma once
// The run's display: the score with its blink and its new-best mark, the notification label the
// mystery boxes and the invert countdown share, the floating bonus texts and the pause button.
// It draws on the pieces of the run's wiring; the run manager owns it and runs its timed hide.
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/InternedName.h"
#include "engine/core/Math.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/arena/RunWiring.h"

namespace skyrun {

class Component;

class RunHud : public Handled {
public:
    RunHud(Component& host, const RunWiring& wiring) : host_(host), wiring_(wiring) {}

    void ShowScore(int score);
    void ShowNewBest();
    // The pause button slides in (shown) or out.
    void ShowPauseButton(bool shown);
    // A "+amount" text floating up from `at`.
    void ShowBonus(int amount, Vec3 at);
    // Shows the notification with `iconSprite`, and hides it after `showTime` seconds.
    void ShowNotification(const std::string& iconSprite, float showTime);
    // Shows the notification until told otherwise.
    void ShowNotification(const std::string& iconSprite);
    void HideNotification();
    // The notification's label.
    void WriteNotification(std::string_view text);
    void WriteNotificationPhrase(InternedName key);

private:
    Routine HideNotificationAfter(float seconds);

    Component& host_;
    const RunWiring& wiring_;
    // The timed hide of the notification label, cancelled by the next show.
    RoutineHandle notificationHide_;
};

}  // namespace skyrun
