/*
 * Shares a file by logging its location and copying the accompanying text to the clipboard.
 */
#include "engine/platform/desktop/DesktopShare.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace skyrun {

void DesktopShare::ShareFile(const std::filesystem::path& file, std::string_view subject,
                             std::string_view text) {
    std::string clipboard(text);
    // The clipboard needs SDL's video subsystem; without it, the log line simply leaves the
    // clipboard out.
    bool copied = SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(clipboard.c_str()) == 0;
    Log::Info("shared \"" + std::string(subject) + "\": the file is at " + file.string() +
              (copied ? "; its text is on the clipboard" : ""));
}

}  // namespace skyrun
