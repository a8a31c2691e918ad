/*
 * Turns mixer JSON into an AudioMixerDef, giving up at the first value of the wrong kind. Parse
 * hands one def to a reader per section, and each fills only its own part. A reader that meets a
 * bad value throws BadMixerValue, which Parse catches and logs, so a half-filled def is not
 * returned. LoadOrStandard adds the file reading and swaps in the standard mixer when Parse gives
 * nothing. Group names that refer to each other are not checked here; that is left to
 * AudioMixer::Create.
 */
#include "engine/audio/AudioMixerLoader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace skyrun {
namespace {

using nlohmann::json;

// Thrown inside the parser with the place of the bad value; caught at the top.
struct BadMixerValue {
    // Built up on the way down, such as "groups[2].parent" for a parent that is not a string.
    std::string where;
};

// Looks up an optional key. A missing key gives a null value, which callers can treat as empty:
// its size is 0 and iterating it yields nothing. A present key of the wrong type throws, and a
// written null counts as wrong too, so "groups": null is rejected while leaving "groups" out is
// fine.
const json& Child(const json& node, const char* key, json::value_t type, const std::string& where) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const json kNull;
    auto found = node.find(key);
    if (found == node.end()) return kNull;
    // JSON writes whole numbers without a point, so -3 has an integer type; asking for a float
    // accepts it as well.
    if (found->type() != type && !(type == json::value_t::number_float && found->is_number()))
        throw BadMixerValue{where + "." + key};
    return *found;
}

float Number(const json& node, const char* key, float fallback, const std::string& where) {
    const json& value = Child(node, key, json::value_t::number_float, where);
    if (value.is_null()) return fallback;
    // Checked as a double: a float cannot hold 1e300, and inf would reach the mixer.
    const double number = value.get<double>();
    // The range test has to come before the cast, since converting a double beyond float's range
    // is undefined behaviour.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        throw BadMixerValue{where + "." + key};
    return static_cast<float>(number);
}

void ReadGroups(const json& root, AudioMixerDef& def) {
    const json& groups = Child(root, "groups", json::value_t::array, "groups");
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string where = "groups[" + std::to_string(i) + "]";
        // The order matters: on a const object, operator[] with a missing key is undefined, so
        // contains has to pass first.
        if (!groups[i].is_object() || !groups[i].contains("name") || !groups[i]["name"].is_string())
            throw BadMixerValue{where};
        AudioMixerGroupDef group{groups[i]["name"].get<std::string>()};
        const json& parent = Child(groups[i], "parent", json::value_t::string, where);
        // Without a "parent" key the group keeps the struct's default, "Master".
        if (parent.is_string()) group.parent = parent.get<std::string>();
        // File order is kept, so the file itself has to list parents before their children.
        def.groups.push_back(group);
    }
}

void ReadExposed(const json& root, AudioMixerDef& def) {
    const json& exposed = Child(root, "exposed", json::value_t::object, "exposed");
    for (const auto& [parameter, group] : exposed.items()) {
        if (!group.is_string()) throw BadMixerValue{"exposed." + parameter};
        def.exposedVolumes[parameter] = group.get<std::string>();
    }
}

void ReadSnapshots(const json& root, AudioMixerDef& def) {
    const json& snapshots = Child(root, "snapshots", json::value_t::object, "snapshots");
    // The library's default object type sorts its keys, so snapshots are added in name order, not
    // file order.
    for (const auto& [name, groups] : snapshots.items()) {
        const std::string where = "snapshots." + name;
        if (!groups.is_object()) throw BadMixerValue{where};
        AudioMixerSnapshotDef snapshot{name, {}};
        for (const auto& [group, settings] : groups.items()) {
            const std::string at = where + "." + group;
            if (!settings.is_object()) throw BadMixerValue{at};
            // Each missing setting falls back alone: {"level": -3} gives -3 dB with the cutoff
            // left at kNoLowPassHz.
            snapshot.groups[group] = AudioGroupSettings{
                Number(settings, "level", 0.0f, at), Number(settings, "cutoff", kNoLowPassHz, at)};
        }
        def.snapshots.push_back(std::move(snapshot));
    }
}

void ReadDucking(const json& root, AudioMixerDef& def) {
    const json& ducking = Child(root, "ducking", json::value_t::object, "ducking");
    // Without this section the def keeps its default ducking: no cues and a depth of 0 dB.
    if (ducking.is_null()) return;
    const json& cues = Child(ducking, "cues", json::value_t::array, "ducking");
    for (std::size_t i = 0; i < cues.size(); ++i) {
        if (!cues[i].is_string()) throw BadMixerValue{"ducking.cues[" + std::to_string(i) + "]"};
        def.ducking.cues.push_back(cues[i].get<std::string>());
    }
    AudioMixerDuckingDef& duck = def.ducking;
    // The fallbacks are the fields' current values, which are still the struct defaults. {"depth":
    // -6} therefore gives a 6 dB dip with 0.05 s attack and 0.5 s release.
    duck.depthDb = Number(ducking, "depth", duck.depthDb, "ducking");
    duck.attackSeconds = Number(ducking, "attack", duck.attackSeconds, "ducking");
    duck.releaseSeconds = Number(ducking, "release", duck.releaseSeconds, "ducking");
    // A dip is a cut (never a boost) and takes time both ways.
    if (duck.depthDb > 0.0f || duck.attackSeconds < 0.0f || duck.releaseSeconds < 0.0f)
        throw BadMixerValue{"ducking"};
}

}  // namespace

std::optional<AudioMixerDef> AudioMixerLoader::Parse(std::string_view text, const std::string& name,
                                                     const std::string& source) {
    // The false argument turns off the library's exceptions, so a syntax error comes back as a
    // discarded value.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Warning("Mixer file " + source + " is not a JSON object");
        return std::nullopt;
    }
    AudioMixerDef def;
    def.name = name;
    // Only BadMixerValue needs catching, because the readers check a value's type before
    // converting it.
    try {
        ReadGroups(root, def);
        ReadExposed(root, def);
        ReadSnapshots(root, def);
        ReadDucking(root, def);
        const json& start = Child(root, "start", json::value_t::string, "start");
        if (start.is_string()) def.startSnapshot = start.get<std::string>();
    } catch (const BadMixerValue& bad) {
        Log::Warning("Mixer file " + source + ": bad value at '" + bad.where + "'");
        return std::nullopt;
    }
    return def;
}

AudioMixerDef AudioMixerLoader::LoadOrStandard(const std::filesystem::path& path) {
    // The stem drops the folder and extension: "sound/mixers/Music.json" names the mixer "Music".
    const std::string name = path.stem().string();
    std::ifstream in(path);
    if (!in) {
        Log::Warning("Mixer file " + path.string() + " is missing; using the standard mixer");
        return AudioMixerDef::Standard(name);
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which Parse then rejects as not being a JSON object.
    text << in.rdbuf();
    if (auto def = Parse(text.str(), name, path.string())) return *def;
    Log::Warning("Mixer '" + name + "' falls back to the standard mixer");
    return AudioMixerDef::Standard(name);
}

}  // namespace skyrun
