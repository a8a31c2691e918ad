#pragma once
// Opens web addresses in the system's browser.
#include <string_view>

namespace skyrun {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // Opens `url` when it is an http or https address; anything else is refused with a warning.
    // True when the address was handed on.
    bool Open(std::string_view url);
    // An http:// or https:// address without spaces or control characters.
    static bool IsWebAddress(std::string_view url);

protected:
    // Receives only addresses that passed IsWebAddress.
    virtual bool OpenWebAddress(std::string_view url) = 0;
};

}  // namespace skyrun
