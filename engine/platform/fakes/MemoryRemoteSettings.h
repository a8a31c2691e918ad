#pragma once
// Remote settings held in memory: the default (no values) and the test fake.
#include <map>
#include <string>
#include <vector>

#include "engine/platform/IRemoteSettings.h"

namespace skyrun {

class MemoryRemoteSettings final : public IRemoteSettings {
public:
    int GetInt(std::string_view key, int defaultValue) const override;

    void Set(std::string_view key, int value);
    // Every key read so far, in order.
    const std::vector<std::string>& Requests() const { return requests_; }

private:
    std::map<std::string, int, std::less<>> values_;
    mutable std::vector<std::string> requests_;
};

}  // namespace skyrun
