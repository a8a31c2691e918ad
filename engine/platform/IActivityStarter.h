#pragma once
// Starts another application's screen from an Android intent (a store client's review page).
#include <string>

namespace skyrun {

struct AndroidIntent {
    // The intent class's action constant, e.g. "android.intent.action.EDIT" (ACTION_EDIT).
    std::string action;
    // The address parsed into the intent's data (android.net.Uri.parse).
    std::string data;
    // The only application allowed to answer it.
    std::string package;
};

class IActivityStarter {
public:
    virtual ~IActivityStarter() = default;
    // True when an installed application can answer `intent`.
    virtual bool CanStart(const AndroidIntent& intent) const = 0;
    // Starts `intent` from the current activity; false when nothing could take it.
    virtual bool StartActivity(const AndroidIntent& intent) = 0;
};

}  // namespace skyrun
