/*
 * Parses the command line in two passes: ParseAppOptions goes first, and ParseOwn reads the
 * arguments it left unclaimed. Errors travel as text, with an empty string meaning success, and an
 * error from the first pass skips the second. The rule tying --runs to --autoplay is checked after
 * both passes, so the two options may come in either order.
 */
#include "game/main/GameOptions.h"

#include <charconv>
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
    // Only --store and --ads are passed in, so the name must be --ads here. The match is exact:
    // "Demo" is refused.
    if (value != "none" && value != "demo") return "bad value '" + value + "' for --ads";
    options.demoAds = value == "demo";
    return "";
}

// A count of runs from 1 to a million.
bool ReadRuns(const std::string& text, int& runs) {
    // from_chars stops at the first character that is not a digit, so the end check is what
    // refuses "5x". A number outside the range, such as 0, is already in `runs` when false is
    // returned; the caller must then give up on the options.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), runs);
    return error == std::errc() && end == text.data() + text.size() && runs >= 1 &&
           runs <= 1'000'000;
}

// A repeated option overwrites the earlier value, so the last one wins; the first error ends the
// loop.
std::string ParseOwn(const std::vector<std::string>& args, GameOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--dev") {
            options.dev = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--touch") {
            options.touch = true;
        } else if (arg == "--runs") {
            if (i + 1 >= args.size()) return "option --runs needs a value";
            // The index advances inside the condition, so args[i] in the message is already the
            // value and not "--runs".
            if (!ReadRuns(args[++i], options.runs)) return "bad value '" + args[i] + "' for --runs";
        } else if (arg == "--state-out") {
            // An empty name is refused because an empty stateOut means that no file was asked for.
            // The next argument is taken as the name even if it starts with dashes.
            if (i + 1 >= args.size() || args[i + 1].empty()) return "option --state-out needs a file";
            options.stateOut = args[++i];
        } else if (arg == "--store" || arg == "--ads") {
            if (i + 1 >= args.size()) return "option " + arg + " needs a value";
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
    if (parsed.error.empty()) parsed.error = ParseOwn(engine.unclaimed, parsed.options);
    // Zero runs can only mean that --runs was not given, as ReadRuns refuses 0.
    if (parsed.error.empty() && parsed.options.runs > 0 && !parsed.options.autoplay)
        parsed.error = "--runs needs --autoplay";
    return parsed;
}

std::string GameUsage() {
    return "usage: skyrun [options]\n"
           "  --store NAME            target app store (Appstore, GooglePlay, CafeBazaar, Amazon,\n"
           "                          Charkhoone, Tarvino_iOS, Tarvino_Android, Morvex)\n"
           "  --dev                   show the developer start panel\n"
           "  --autoplay              a built-in player plays the arena\n"
           "  --ads none|demo         rewarded-video service (default none)\n"
           "  --touch                 played on a touch screen: hints name no keys or mouse\n"
           "  --runs R                with --autoplay: print a summary as each run ends, stop after R\n"
           "  --state-out FILE        at exit, write what is on show and what is saved as JSON\n"
           "  --version               print the game's version and exit\n" +
           AppUsage();
}

}  // namespace skyrun
