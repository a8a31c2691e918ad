#pragma once
// A desktop has no Android activities: nothing can answer an intent.
#include "engine/platform/IActivityStarter.h"

namespace skyrun {

class DesktopActivityStarter final : public IActivityStarter {
public:
    bool CanStart(const AndroidIntent&) const override { return false; }
    // Logs the intent that had nowhere to go.
    bool StartActivity(const AndroidIntent& intent) override;
};

}  // namespace skyrun
