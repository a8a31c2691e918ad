#pragma once
// Records the intents the game starts; only the packages listed as installed answer them.
#include <set>
#include <string>
#include <vector>

#include "engine/platform/IActivityStarter.h"

namespace skyrun {

class RecordingActivityStarter final : public IActivityStarter {
public:
    bool CanStart(const AndroidIntent& intent) const override {
        return installed.contains(intent.package);
    }
    bool StartActivity(const AndroidIntent& intent) override {
        started.push_back(intent);
        return CanStart(intent);
    }

    std::set<std::string> installed;
    std::vector<AndroidIntent> started;
};

}  // namespace skyrun
