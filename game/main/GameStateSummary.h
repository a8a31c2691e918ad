#pragma once
// What a player would see and what is saved, at one moment, as JSON: the scene, the run's
// level, score and hearts, the balances, the characters owned, the selected character and
// follower. "hash" also covers where every live object stands, so two runs with the same hash
// went the same way. Written at exit with --state-out, compared by the replay tests.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace skyrun {

class World;

class GameStateSummary {
public:
    static nlohmann::ordered_json Collect(const World& world);
    // False (and `error` says why) when the file could not be written.
    static bool Write(const World& world, const std::filesystem::path& file, std::string& error);

private:
    static void AddRun(const World& world, nlohmann::ordered_json& summary);
    static void AddSaved(nlohmann::ordered_json& summary);
    static std::uint64_t Hash(const World& world, const std::string& text);
};

}  // namespace skyrun
