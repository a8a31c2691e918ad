/*
 * Turns the argument list into one options record in two passes. The engine's parser goes first
 * and hands back the arguments it did not claim; the game's parser then reads those from left to
 * right. Errors travel as text, with an empty string for success, and the first one found ends the
 * parsing.
 */
#include "game/main/GameOptions.h"

#include <optional>

#include "game/common/EnumNames.h"

namespace skyrun {

namespace {

// Reads the value of --store or --ads into `options`; an error text, empty when fine.
std::string ReadValue(const std::string& name, const std::string& value, GameOptions& options) {
    if (name == "--store") {
        const std::optional<TargetAppstore> store = ParseTargetAppstore(value);
        if (!store) return "bad value '" + value + "' for --store";
        options.store = *store;
        return "";
    }
    // ParseOwn passes in only --store or --ads, so from here on the name is --ads.
    if (value != "none" && value != "demo") return "bad value '" + value + "' for --ads";
    options.demoAds = value == "demo";
    return "";
}

std::string ParseOwn(const std::vector<std::string>& args, GameOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--dev") {
            options.dev = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--store" || arg == "--ads") {
            if (i + 1 >= args.size()) return "option " + arg + " needs a value";
            // The ++i takes the value along with its option, so the loop does not read it again as
            // an option: with {--ads, demo}, i goes from 0 to 1 here and the loop then ends.
            if (std::string error = ReadValue(arg, args[++i], options); !error.empty())
                return error;
        } else {
            return "unknown option '" + arg + "'";
        }
    }
    return "";
}

}  // namespace

ParsedGameOptions ParseGameOptions(const std::vector<std::string>& args) {
    ParsedGameOptions parsed;
    const ParsedOptions engine = ParseAppOptions(args);
    parsed.options.app = engine.options;
    parsed.error = engine.error;
    // After an engine error the game's own options stay at their defaults. After an error in
    // ParseOwn, the options read before it remain set.
    if (parsed.error.empty()) parsed.error = ParseOwn(engine.unclaimed, parsed.options);
    return parsed;
}

std::string GameUsage() {
    return "usage: skyrun [options]\n"
           "  --store NAME            target app store (Appstore, GooglePlay, CafeBazaar, Amazon,\n"
           "                          Charkhoone, Tarvino_iOS, Tarvino_Android, Morvex)\n"
           "  --dev                   show the developer start panel\n"
           "  --autoplay              a built-in player plays the arena\n"
           "  --ads none|demo         rewarded-video service (default none)\n" +
           AppUsage();
}

}  // namespace skyrun
