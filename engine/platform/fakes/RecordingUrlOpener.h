#pragma once
// A browser that only remembers the addresses it was given: the default and the test fake.
#include <string>
#include <vector>

#include "engine/platform/IUrlOpener.h"

namespace skyrun {

class RecordingUrlOpener final : public IUrlOpener {
public:
    // Addresses that passed the web-address check, in order.
    const std::vector<std::string>& Opened() const { return opened_; }
    void Clear() { opened_.clear(); }

protected:
    bool OpenWebAddress(std::string_view url) override;

private:
    std::vector<std::string> opened_;
};

}  // namespace skyrun
