#include "engine/app/AppOptions.h"

#include <charconv>
#include <cstdio>
#include <functional>
#include <map>

namespace skyrun {

namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) &&
           width >= 160 && height >= 90 && width <= 16384 && height <= 16384;
}

using ValueHandler = std::function<bool(AppOptions&, const std::string&)>;

const std::map<std::string, ValueHandler>& ValueOptions() {
    static const std::map<std::string, ValueHandler> handlers = {
        {"--data-dir", [](AppOptions& o, const std::string& v) { o.dataDir = v; return !v.empty(); }},
        {"--store", [](AppOptions& o, const std::string& v) { o.store = v; return !v.empty(); }},
        {"--window", [](AppOptions& o, const std::string& v) {
             return ParseSize(v, o.windowWidth, o.windowHeight);
         }},
        {"--seed", [](AppOptions& o, const std::string& v) {
             unsigned seed = 0;
             if (!ParseNumber(v, seed)) return false;
             o.seed = seed;
             return true;
         }},
        {"--frames", [](AppOptions& o, const std::string& v) {
             return ParseNumber(v, o.frames) && o.frames > 0;
         }},
        {"--seconds", [](AppOptions& o, const std::string& v) {
             return ParseNumber(v, o.seconds) && o.seconds > 0.0;
         }},
        {"--screenshot", [](AppOptions& o, const std::string& v) { o.screenshot = v; return !v.empty(); }},
        {"--ads", [](AppOptions& o, const std::string& v) {
             o.ads = v;
             return v == "none" || v == "demo";
         }},
        {"--remote-settings", [](AppOptions& o, const std::string& v) {
             o.remoteSettings = v;
             return !v.empty();
         }},
    };
    return handlers;
}

const std::map<std::string, bool AppOptions::*>& FlagOptions() {
    static const std::map<std::string, bool AppOptions::*> flags = {
        {"--dev", &AppOptions::dev},           {"--fullscreen", &AppOptions::fullscreen},
        {"--headless", &AppOptions::headless}, {"--autoplay", &AppOptions::autoplay},
        {"--no-vsync", &AppOptions::noVsync},
        {"--notifications", &AppOptions::listNotifications}, {"--help", &AppOptions::help},
        {"-h", &AppOptions::help},
    };
    return flags;
}

}  // namespace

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
            parsed.error = "unknown option '" + arg + "'";
            return parsed;
        }
        if (i + 1 >= args.size()) {
            parsed.error = "option " + arg + " needs a value";
            return parsed;
        }
        const std::string& value = args[++i];
        if (!option->second(parsed.options, value)) {
            parsed.error = "bad value '" + value + "' for " + arg;
            return parsed;
        }
    }
    if (parsed.options.frames > 0 && parsed.options.seconds > 0.0)
        parsed.error = "--frames and --seconds cannot be combined";
    if (parsed.options.fullscreen && parsed.options.headless)
        parsed.error = "--fullscreen and --headless cannot be combined";
    return parsed;
}

std::string AppUsage() {
    return "usage: skyrun [options]\n"
           "  --data-dir DIR          keep saved data, analytics and caches in DIR\n"
           "  --store NAME            target app store (Appstore, GooglePlay, CafeBazaar, Amazon,\n"
           "                          Charkhoone, Tarvino_iOS, Tarvino_Android, Morvex)\n"
           "  --dev                   show the developer start panel\n"
           "  --window WxH            window size in pixels (default 1280x720)\n"
           "  --fullscreen            start in fullscreen (F11 or Alt+Enter toggles)\n"
           "  --headless              run without a window or sound\n"
           "  --no-vsync              do not wait for the display's refresh\n"
           "  --autoplay              a built-in player plays the arena\n"
           "  --seed N                seed the random generator\n"
           "  --frames N              stop after N frames\n"
           "  --seconds S             stop after S seconds of game time\n"
           "  --screenshot FILE       render frame N (--frames, default 60) offscreen at the\n"
           "                          window size into a PNG and exit (no display needed)\n"
           "  --ads none|demo         rewarded-video service (default none)\n"
           "  --remote-settings FILE  read remote settings from FILE\n"
           "  --notifications         list pending local notifications and exit\n"
           "  --help                  show this text\n";
}

}  // namespace skyrun
