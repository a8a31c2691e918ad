/*
 * Turns command-line arguments into an AppOptions through two lookup tables, one for switches that
 * stand alone and one for options that take the next argument as their value. Each value goes to a
 * handler that checks it and stores it, and a refusal ends parsing with an error message. Unknown
 * arguments are collected in order instead of being refused. Conflicts between options are checked
 * last, once the whole line has been read. Since values are stored along the way, a caller must
 * look at the error before using the options.
 */
#include "engine/app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "engine/input/InputTape.h"

namespace skyrun {

namespace {

// Accepts the text only if the number uses up every character: "60" passes, while "60x", " 60" and
// "+60" fail. A number too large for T fails too, as does a minus sign when T is unsigned. With
// "60x" the 60 has already been written to `out`, so its value means nothing after a false return.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not a whole number.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) &&
           InputTape::WindowSizeFits(width, height);
}

// A frame count the loop can reach: from 1 up to what it counts.
bool ParseFrames(const std::string& text, long& frames) {
    return ParseNumber(text, frames) && frames > 0 && frames <= AppOptions::kMaxFrames;
}

// A finite, positive time whose frames the loop can count (inf and nan are refused).
bool ParseSeconds(const std::string& text, double& seconds) {
    // 2147483647 frames at 60 a second is about 35.8 million seconds.
    constexpr double kMaxSeconds =
        static_cast<double>(AppOptions::kMaxFrames) / AppOptions::kFramesPerSecond;
    return ParseNumber(text, seconds) && std::isfinite(seconds) && seconds > 0.0 &&
           seconds <= kMaxSeconds;
}

using ValueHandler = std::function<bool(AppOptions&, const std::string&)>;

// A handler returns false to refuse its value, which the parser reports together with the option's
// name. The table is built on the first call and shared afterwards.
const std::map<std::string, ValueHandler>& ValueOptions() {
    static const std::map<std::string, ValueHandler> handlers = {
        {"--data-dir", [](AppOptions& o, const std::string& v) { o.dataDir = v; return !v.empty(); }},
        {"--window", [](AppOptions& o, const std::string& v) {
             return ParseSize(v, o.windowWidth, o.windowHeight);
         }},
        {"--seed", [](AppOptions& o, const std::string& v) {
             // Parsed into a local first, so a refused value leaves the seed unset. An explicit 0
             // still counts as a given seed.
             unsigned seed = 0;
             if (!ParseNumber(v, seed)) return false;
             o.seed = seed;
             return true;
         }},
        {"--frames", [](AppOptions& o, const std::string& v) { return ParseFrames(v, o.frames); }},
        {"--seconds", [](AppOptions& o, const std::string& v) { return ParseSeconds(v, o.seconds); }},
        {"--screenshot", [](AppOptions& o, const std::string& v) { o.screenshot = v; return !v.empty(); }},
        {"--remote-settings", [](AppOptions& o, const std::string& v) {
             o.remoteSettings = v;
             return !v.empty();
         }},
        {"--record", [](AppOptions& o, const std::string& v) { o.record = v; return !v.empty(); }},
        {"--replay", [](AppOptions& o, const std::string& v) { o.replay = v; return !v.empty(); }},
        {"--frame-costs",
         [](AppOptions& o, const std::string& v) { o.frameCosts = v; return !v.empty(); }},
    };
    return handlers;
}

// Maps each switch to the bool member it turns on, so a new switch needs a member and an entry
// here but no parsing code.
const std::map<std::string, bool AppOptions::*>& FlagOptions() {
    static const std::map<std::string, bool AppOptions::*> flags = {
        {"--fullscreen", &AppOptions::fullscreen}, {"--headless", &AppOptions::headless},
        {"--no-vsync", &AppOptions::noVsync},      {"--notifications", &AppOptions::listNotifications},
        {"--help", &AppOptions::help},             {"-h", &AppOptions::help},
    };
    return flags;
}

std::string CombinationError(const AppOptions& options) {
    // Zero can stand for "not given" here because the parsers refuse zero for both options.
    if (options.frames > 0 && options.seconds > 0.0)
        return "--frames and --seconds cannot be combined";
    if (options.fullscreen && options.headless)
        return "--fullscreen and --headless cannot be combined";
    if (!options.record.empty() && !options.replay.empty())
        return "--record and --replay cannot be combined";
    // A replay brings its own seed.
    if (!options.replay.empty() && options.seed) return "--replay and --seed cannot be combined";
    return "";
}

}  // namespace

// A frame count is used as it is; otherwise seconds are converted, so 2.5 becomes 150 frames.
long AppOptions::FrameLimit() const {
    if (frames > 0) return frames;
    if (seconds > 0.0) return std::lround(seconds * kFramesPerSecond);
    return 0;
}

ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto flag = FlagOptions().find(arg); flag != FlagOptions().end()) {
            parsed.options.*(flag->second) = true;
            continue;
        }
        auto option = ValueOptions().find(arg);
        if (option == ValueOptions().end()) {
            parsed.unclaimed.push_back(arg);
            continue;
        }
        if (i + 1 >= args.size()) {
            parsed.error = "option " + arg + " needs a value";
            return parsed;
        }
        // Moves past the value so the loop does not read it as an option. It is taken whatever it
        // looks like, even with leading dashes. When an option is repeated, the later value
        // replaces the earlier one.
        const std::string& value = args[++i];
        if (!option->second(parsed.options, value)) {
            parsed.error = "bad value '" + value + "' for " + arg;
            return parsed;
        }
    }
    parsed.error = CombinationError(parsed.options);
    return parsed;
}

// This text is written by hand, apart from the tables and defaults it describes, so a new option
// or a changed default has to be entered here as well.
std::string AppUsage() {
    return "  --data-dir DIR          keep saved data, analytics and caches in DIR\n"
           "  --window WxH            window size in pixels (default 1280x720)\n"
           "  --fullscreen            start in fullscreen (F11 or Alt+Enter toggles)\n"
           "  --headless              run without a window or sound\n"
           "  --no-vsync              do not wait for the display's refresh\n"
           "  --seed N                seed the random generator\n"
           "  --frames N              stop after N frames\n"
           "  --seconds S             stop after S seconds of game time\n"
           "  --screenshot FILE       render frame N (--frames, default 60) offscreen at the\n"
           "                          window size into a PNG and exit (no display needed)\n"
           "  --remote-settings FILE  read remote settings from FILE\n"
           "  --record FILE           write every frame's input and the seed to FILE\n"
           "  --frame-costs FILE      at the end, write each frame's cost in ms (its own work,\n"
           "                          not the wait for the display) to FILE, one a line\n"
           "  --replay FILE           play a recording back (from the saved data it started on)\n"
           "  --notifications         list pending local notifications and exit\n"
           "  --help                  show this text\n";
}

}  // namespace skyrun
