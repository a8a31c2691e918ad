#pragma once
// The engine's part of the command line, parsed and checked. Options the engine does not know
// are handed back untouched, in order, for the game to parse.
#include <optional>
#include <string>
#include <vector>

namespace skyrun {

struct AppOptions {
    // The most frames a run can be asked for: the loop counts frames in an int.
    static constexpr long kMaxFrames = 2147483647L;
    // --seconds are turned into frames at this rate.
    static constexpr double kFramesPerSecond = 60.0;

    std::string dataDir;          // --data-dir DIR (empty: the default data folder)
    int windowWidth = 1280;       // --window WxH
    int windowHeight = 720;
    bool fullscreen = false;      // --fullscreen
    bool headless = false;        // --headless
    bool noVsync = false;         // --no-vsync
    std::optional<unsigned> seed; // --seed N
    long frames = 0;              // --frames N (0: until quit)
    double seconds = 0.0;         // --seconds S (0: until quit)
    std::string screenshot;       // --screenshot FILE
    std::string remoteSettings;   // --remote-settings FILE
    std::string record;           // --record FILE (every frame's input and the seed)
    std::string replay;           // --replay FILE (plays a recording back)
    std::string frameCosts;       // --frame-costs FILE (each frame's own cost, for benchmarks)
    bool listNotifications = false;  // --notifications
    bool help = false;            // --help

    // The frames to run (from --frames or --seconds), 0 for no limit.
    long FrameLimit() const;
};

struct ParsedOptions {
    AppOptions options;
    // Everything the engine does not parse, in order (the game's options and their values).
    std::vector<std::string> unclaimed;
    std::string error;  // empty when the engine's options were fine
};

// Parses argv (without the program name).
ParsedOptions ParseAppOptions(const std::vector<std::string>& args);
// The usage lines of the engine's options.
std::string AppUsage();

}  // namespace skyrun
