#pragma once
// What the browser adds to the shared platform services: vibration for haptics, the saved data
// folder kept in IndexedDB, the page's back gesture as the back key, and the hooks the page
// (and its tests) call: skyrun_state() answers what the game shows as JSON.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/web/WebHaptics.h"
#include "engine/platform/web/WebSaveSync.h"

namespace skyrun {

class WebPlatform {
public:
    // Installs the browser's haptics; `saveFolder` is the data folder the page mounted.
    explicit WebPlatform(const std::filesystem::path& saveFolder);
    ~WebPlatform();
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // What skyrun_state() answers.
    void SetStateReporter(std::function<std::string()> reporter);
    // Runs `frame` once per display refresh until it answers false, then tells the page the game
    // ended; writes the saved data back after each frame that changed it. Never returns.
    [[noreturn]] void Run(std::function<bool()> frame);

private:
    WebHaptics haptics_;
    WebSaveSync saves_;
};

}  // namespace skyrun
