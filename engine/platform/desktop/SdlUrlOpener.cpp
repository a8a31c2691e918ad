/*
 * Hands an address to SDL and logs the outcome, with SDL's error text on failure.
 */
#include "engine/platform/desktop/SdlUrlOpener.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace skyrun {

bool SdlUrlOpener::OpenWebAddress(std::string_view url) {
    // SDL needs a terminated string, which a string_view does not promise.
    std::string address(url);
    if (SDL_OpenURL(address.c_str()) == 0) {
        Log::Info("opened " + address);
        return true;
    }
    Log::Warning("cannot open " + address + ": " + SDL_GetError());
    return false;
}

}  // namespace skyrun
