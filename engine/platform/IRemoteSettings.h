#pragma once
// Settings the publisher may change without a new build: integers by key.
#include <string_view>

namespace skyrun {

class IRemoteSettings {
public:
    virtual ~IRemoteSettings() = default;
    // The value of `key`, or `defaultValue` when it is absent or not an integer.
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
};

}  // namespace skyrun
