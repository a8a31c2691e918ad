#pragma once
// What a player would see and what is saved, at one moment, as JSON: the scene, the run's
// level, score and hearts, the balances, the characters owned, the selected character and
// follower. "hash" also covers where every live object stands, so two runs with the same hash
// went the same way. Written at exit with --state-out, compared by the replay tests; the web
// page's hook adds under "view" where the touch-driven things stand.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace skyrun {

class World;

class GameStateSummary {
public:
    static nlohmann::ordered_json Collect(const World& world);
    // The summary with "view": the pointer, the head, the menu's camera, the dodger's stick,
    // the tutorial's step and balloon and whether the run is paused.
    static nlohmann::ordered_json CollectWithView(const World& world);
    // False (and `error` says why) when the file could not be written.
    static bool Write(const World& world, const std::filesystem::path& file, std::string& error);

private:
    static void AddRun(const World& world, nlohmann::ordered_json& summary);
    static void AddSaved(nlohmann::ordered_json& summary);
    static void AddView(const World& world, nlohmann::ordered_json& summary);
    static std::uint64_t Hash(const World& world, const std::string& text);
};

}  // namespace skyrun
