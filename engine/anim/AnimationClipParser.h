#pragma once
// Reads one animation clip from its JSON object: length, loop, tracks and events. Throws
// AnimationDataError naming the key at fault.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace skyrun {

// A bad value in an animation file; the message names where it is.
class AnimationDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AnimationClipParser {
public:
    // `name` is the clip name messages use.
    static std::shared_ptr<const AnimationClip> Parse(const nlohmann::json& json,
                                                      const std::string& name);

private:
    static AnimationTrack ParseTrack(const nlohmann::json& json, const std::string& where);
    static AnimationKey ParseKey(const nlohmann::json& json, AnimatedProperty property,
                                 int& dimensions, const std::string& where);
    static AnimationEvent ParseEvent(const nlohmann::json& json, const std::string& where);
};

}  // namespace skyrun
