#pragma once
// The game's command line, parsed and checked.
#include <optional>
#include <string>
#include <vector>

namespace skyrun {

struct AppOptions {
    std::string dataDir;          // --data-dir DIR (empty: the default data folder)
    std::string store;            // --store NAME (empty: the build's store)
    bool dev = false;             // --dev
    int windowWidth = 1280;       // --window WxH
    int windowHeight = 720;
    bool fullscreen = false;      // --fullscreen
    bool headless = false;        // --headless
    bool noVsync = false;         // --no-vsync
    bool autoplay = false;        // --autoplay
    std::optional<unsigned> seed; // --seed N
    long frames = 0;              // --frames N (0: until quit)
    double seconds = 0.0;         // --seconds S (0: until quit)
    std::string screenshot;       // --screenshot FILE
    std::string ads = "none";     // --ads none|demo
    std::string remoteSettings;   // --remote-settings FILE
    bool listNotifications = false;  // --notifications
    bool help = false;            // --help
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // empty when the command line was fine
};

// Parses argv (without the program name).
ParsedOptions ParseAppOptions(const std::vector<std::string>& args);
// The usage text --help prints.
std::string AppUsage();

}  // namespace skyrun
