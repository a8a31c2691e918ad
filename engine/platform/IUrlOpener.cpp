/*
 * Lets only http and https addresses through to the platform's opener. Open checks the address
 * with IsWebAddress and either hands it to the subclass's OpenWebAddress or logs a warning and
 * returns false.
 */
#include "engine/platform/IUrlOpener.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"

namespace skyrun {

namespace {
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // Only the text's side is lowered, so `prefix` must be given in lower case.
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
        return std::tolower(static_cast<unsigned char>(c)) == lower;
    });
}
}  // namespace

bool IUrlOpener::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // A space or control character could smuggle a second argument to the system opener.
    bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        // Without the unsigned cast, bytes from 0x80 up could compare as negative and be refused
        // as control characters.
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
    return clean && !rest.empty() && rest.front() != '/';
}

bool IUrlOpener::Open(std::string_view url) {
    if (IsWebAddress(url)) return OpenWebAddress(url);
    Log::Warning("not opening '" + std::string(url) + "': only http and https addresses open");
    return false;
}

}  // namespace skyrun
