/*
 * Turns JSON text into checked, read-only controllers that are shared by whoever asks for the same
 * one. Load looks a controller up by name and falls back to LoadFile, which looks it up by path,
 * reads the file and hands its text to Parse. Parse runs a ControllerBuilder, which throws at the
 * first problem, and turns that exception into a null result and a message. Both caches also keep
 * null results, so a bad file is read and reported once until ClearCache. The caches are plain
 * statics without a lock, so calls must not overlap between threads.
 */
#include "engine/anim/AnimatorControllerLoader.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/anim/AnimationClipParser.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace skyrun {

namespace {
// Matched exactly against a transition's "from" before state names are tried, so a state with this
// name could be entered by a transition but not named as a source.
const char* const kAnyState = "Any State";

// Keyed by the path text as given, so two spellings of one path are two entries. A null value
// means the load was tried and failed.
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}

// The same controllers by the name they are asked for: objects made in play find theirs
// without building the file's path (the content folder is fixed for the run).
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& CacheByName() {
    // std::less<> lets find() take a string_view directly, without making a std::string for each
    // lookup.
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    return cache;
}

// The file as messages name it: its path below content/anim/ when it is there.
std::string MessageName(const std::filesystem::path& file) {
    // This compares path text only and does not touch the disk. content/anim/hero/run.json gives
    // "hero/run.json"; a result that is empty or starts with ".." lies outside the folder, so the
    // bare file name is used.
    const std::filesystem::path below = file.lexically_relative(Paths::ContentDir() / "anim");
    if (below.empty() || *below.begin() == "..") return file.filename().string();
    return below.generic_string();
}

std::string Text(const nlohmann::json& json, const char* key, const std::string& where) {
    // The contains() test must come before json[key]: on a const object, operator[] requires that
    // the key exists.
    if (!json.is_object() || !json.contains(key) || !json[key].is_string())
        throw AnimationDataError(where + ": missing text \"" + key + "\"");
    return json[key].get<std::string>();
}

AnimatorParameter ParseParameter(const nlohmann::json& json) {
    AnimatorParameter parameter;
    parameter.name = Text(json, "name", "parameter");
    const std::string where = "parameter '" + parameter.name + "'";
    const std::string type = Text(json, "type", where);
    if (type == "trigger")
        parameter.type = AnimatorParameterType::Trigger;
    else if (type == "bool")
        parameter.type = AnimatorParameterType::Bool;
    else if (type == "int")
        parameter.type = AnimatorParameterType::Int;
    else if (type == "float")
        parameter.type = AnimatorParameterType::Float;
    else
        throw AnimationDataError(where + ": unknown type '" + type + "'");
    // Without a default the parameter keeps 0, which is false or an unset trigger. Text has
    // already proved that json is an object.
    if (!json.contains("default")) return parameter;
    const nlohmann::json& value = json["default"];
    if (value.is_boolean())
        parameter.defaultValue = value.get<bool>() ? 1.0f : 0.0f;
    else if (value.is_number())
        parameter.defaultValue = value.get<float>();
    else
        throw AnimationDataError(where + ": default must be a number or true/false");
    return parameter;
}

ConditionMode ModeFrom(const std::string& mode, AnimatorParameterType type,
                       const std::string& where) {
    static const std::map<std::string, ConditionMode> modes{
        {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},
        {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
        {"equals", ConditionMode::Equals},   {"notEqual", ConditionMode::NotEqual}};
    auto it = modes.find(mode);
    if (it == modes.end()) throw AnimationDataError(where + ": unknown mode '" + mode + "'");
    const bool flag = type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool;
    const bool flagMode = it->second == ConditionMode::If || it->second == ConditionMode::IfNot;
    const bool equality =
        it->second == ConditionMode::Equals || it->second == ConditionMode::NotEqual;
    // Triggers and bools take only if/ifNot, numbers only the comparisons. Int with "equals"
    // passes; bool with "greater" and int with "if" fail. Float also refuses equals/notEqual,
    // since computed floats rarely match a value exactly.
    if (flag != flagMode || (equality && type == AnimatorParameterType::Float))
        throw AnimationDataError(where + ": mode '" + mode + "' does not suit its parameter");
    return it->second;
}

// Builds one controller; every name it uses must exist.
class ControllerBuilder {
public:
    ControllerBuilder(const nlohmann::json& json, std::filesystem::path clipDir)
        : json_(json), clipDir_(std::move(clipDir)) {}

    // The order matters: states look up speed parameters, and the default state and transitions
    // look up states, so each list must be complete before the step that searches it.
    std::shared_ptr<AnimatorController> Build() {
        if (!json_.is_object()) throw AnimationDataError("the file is not a JSON object");
        auto controller = std::make_shared<AnimatorController>();
        for (const nlohmann::json& p : json_.value("parameters", nlohmann::json::array())) {
            controller->parameters.push_back(ParseParameter(p));
            // Relies on FindParameter giving the first match: with "speed" at index 0 and again at
            // index 2, it returns 0 instead of 2 and the repeat is caught.
            if (controller->FindParameter(controller->parameters.back().name) !=
                static_cast<int>(controller->parameters.size()) - 1)
                throw AnimationDataError("parameter '" + controller->parameters.back().name +
                                         "' is listed twice");
        }
        const nlohmann::json& states = json_.value("states", nlohmann::json::array());
        // At least one state must exist, or the fallback default index 0 would point at nothing.
        if (!states.is_array() || states.empty()) throw AnimationDataError("no \"states\"");
        for (const nlohmann::json& s : states)
            controller->states.push_back(ParseState(s, *controller));
        controller->defaultState = DefaultState(*controller);
        ParseTransitions(*controller);
        return controller;
    }

private:
    AnimatorState ParseState(const nlohmann::json& json, const AnimatorController& controller) {
        AnimatorState state;
        state.name = Text(json, "name", "state");
        const std::string where = "state '" + state.name + "'";
        // The new state is not in the controller yet, so a match can only be an earlier state of
        // the same name.
        if (controller.FindState(state.name) >= 0)
            throw AnimationDataError(where + " is listed twice");
        // "clip" may be left out, which leaves the pointer null, but if it is present it must be
        // text that names a clip Clip() can find.
        if (json.contains("clip")) state.clip = Clip(Text(json, "clip", where), where);
        state.speed = json.value("speed", 1.0f);
        if (json.contains("speedParameter")) {
            const std::string name = Text(json, "speedParameter", where);
            state.speedParameter = controller.FindParameter(name);
            if (state.speedParameter < 0 ||
                controller.parameters[state.speedParameter].type != AnimatorParameterType::Float)
                throw AnimationDataError(where + ": speed parameter '" + name +
                                         "' is not a float parameter");
        }
        return state;
    }

    // Looks among the clips already parsed, then the inline "clips", then the files in clipDir_.
    // States naming the same clip share one object, and an inline clip wins over a file of the
    // same name.
    std::shared_ptr<const AnimationClip> Clip(const std::string& name, const std::string& where) {
        if (auto it = clips_.find(name); it != clips_.end()) return it->second;
        const nlohmann::json inlineClips = json_.value("clips", nlohmann::json::object());
        if (inlineClips.contains(name))
            return clips_[name] = AnimationClipParser::Parse(inlineClips[name], name);
        const std::filesystem::path file = clipDir_ / (name + ".json");
        std::ifstream in(file);
        // An empty clipDir_ means that clips may only be inline. It has to be tested as well as
        // the stream, because the path would then be relative to the working directory and might
        // open.
        if (clipDir_.empty() || !in)
            throw AnimationDataError(where + ": names missing clip '" + name + "'");
        const nlohmann::json clipJson = nlohmann::json::parse(in);
        return clips_[name] = AnimationClipParser::Parse(clipJson, name);
    }

    int DefaultState(const AnimatorController& controller) const {
        // With no "defaultState" the first listed state is the default; Build has already made
        // sure there is one.
        if (!json_.contains("defaultState")) return 0;
        const std::string name = Text(json_, "defaultState", "controller");
        const int state = controller.FindState(name);
        if (state < 0) throw AnimationDataError("default state '" + name + "' is not a state");
        return state;
    }

    void ParseTransitions(AnimatorController& controller) const {
        // Any-state transitions go straight to the controller and the others wait here, which puts
        // the first group in front while both keep their file order. A->B, Any->C, B->A becomes
        // Any->C, A->B, B->A.
        std::vector<AnimatorTransition> fromStates;
        for (const nlohmann::json& t : json_.value("transitions", nlohmann::json::array())) {
            AnimatorTransition transition = ParseTransition(t, controller);
            (transition.from < 0 ? controller.transitions : fromStates).push_back(transition);
        }
        controller.transitions.insert(controller.transitions.end(), fromStates.begin(),
                                      fromStates.end());
    }

    AnimatorTransition ParseTransition(const nlohmann::json& json,
                                       const AnimatorController& c) const {
        AnimatorTransition transition;
        const std::string from = Text(json, "from", "transition");
        const std::string to = Text(json, "to", "transition");
        const std::string where = "transition '" + from + "' -> '" + to + "'";
        transition.from = from == kAnyState ? -1 : c.FindState(from);
        transition.to = c.FindState(to);
        // An index of -1 stands for both "any state" and "not found", so the text of "from" has to
        // tell the two apart.
        if ((from != kAnyState && transition.from < 0) || transition.to < 0)
            throw AnimationDataError(where + ": names a missing state");
        if (json.contains("exitTime")) transition.exitTime = json["exitTime"].get<float>();
        transition.canTransitionToSelf = json.value("canTransitionToSelf", false);
        for (const nlohmann::json& condition : json.value("conditions", nlohmann::json::array()))
            transition.conditions.push_back(ParseCondition(condition, c, where));
        // With neither conditions nor an exit time, nothing would say when the transition may
        // fire.
        if (transition.conditions.empty() && !transition.exitTime)
            throw AnimationDataError(where + ": needs conditions or an exit time");
        return transition;
    }

    static AnimatorCondition ParseCondition(const nlohmann::json& json, const AnimatorController& c,
                                            const std::string& where) {
        AnimatorCondition condition;
        const std::string name = Text(json, "parameter", where + " condition");
        condition.parameter = c.FindParameter(name);
        if (condition.parameter < 0)
            throw AnimationDataError(where + ": names missing parameter '" + name + "'");
        const AnimatorParameterType type = c.parameters[condition.parameter].type;
        const bool flag =
            type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool;
        // The default mode follows the type: a trigger named alone means "if", an int with value 3
        // means "equals 3". A float would default to "equals", which ModeFrom refuses, so float
        // conditions must name greater or less.
        condition.mode = ModeFrom(json.value("mode", std::string(flag ? "if" : "equals")), type,
                                  where + " condition on '" + name + "'");
        condition.threshold = json.value("value", 0.0f);
        return condition;
    }

    // A reference, not a copy: the document must outlive the builder, as the local one in Parse
    // does.
    const nlohmann::json& json_;
    std::filesystem::path clipDir_;
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
};
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerLoader::Parse(
    std::string_view json, std::string_view source, const std::filesystem::path& clipDir,
    std::string& error) {
    try {
        const nlohmann::json document = nlohmann::json::parse(json);
        std::shared_ptr<AnimatorController> controller =
            ControllerBuilder(document, clipDir).Build();
        controller->source = std::string(source);
        return controller;
    } catch (const AnimationDataError& e) {
        // `error` is written only on failure; after a success it keeps whatever the caller had in
        // it.
        error = std::string(source) + ": " + e.what();
    } catch (const nlohmann::json::exception& e) {
        // Covers broken syntax and also values of the wrong kind, such as text for "speed", which
        // the JSON library reports by throwing.
        error = std::string(source) + ": bad JSON: " + e.what();
    }
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorControllerLoader::Load(std::string_view name) {
    if (auto it = CacheByName().find(name); it != CacheByName().end()) return it->second;
    auto controller = LoadFile(Paths::ContentDir() / "anim" / (std::string(name) + ".json"));
    // Null is stored too, so later requests for a failed name end at the lookup above.
    CacheByName().emplace(name, controller);
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorControllerLoader::LoadFile(
    const std::filesystem::path& file) {
    const std::string key = file.string();
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    std::ifstream in(file);
    if (!in) {
        Log::Warning("Animation controller " + key + " is missing; the object plays no animation");
        // Remembering the miss keeps the warning to one per path; a file added afterwards is not
        // seen until ClearCache.
        return Cache()[key] = nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // The controller's own folder serves as clipDir, so clip files are looked for beside it.
    auto controller = Parse(text.str(), MessageName(file), file.parent_path(), error);
    if (!controller) Log::Warning(error + "; the object plays no animation");
    return Cache()[key] = controller;
}

int AnimatorControllerLoader::LoadAll() {
    // Passing an error_code makes a missing folder yield an empty loop and a warning instead of an
    // exception.
    std::error_code error;
    int loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Paths::ContentDir() / "anim", error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        Load(entry.path().stem().string());
        // Counts the files handed to Load, including those that ended up cached as null.
        ++loaded;
    }
    if (error) Log::Warning("Animation controllers could not be listed: " + error.message());
    return loaded;
}

// Both maps must go together: a name left in the second would still return the old controller.
// Objects that hold a controller keep theirs alive.
void AnimatorControllerLoader::ClearCache() {
    Cache().clear();
    CacheByName().clear();
}

}  // namespace skyrun
