#pragma once
// One animation: its length, whether it loops, keyframed tracks on child paths and timed
// events that call named operations.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace skyrun {

enum class AnimatedProperty { Position, Rotation, Scale, Sprite, Color, Alpha, Active };

struct AnimationKey {
    float time = 0.0f;
    // Numbers: position/scale/colour use x..w, rotation (z degrees) and alpha use x,
    // active uses x != 0.
    Vec4 value{0.0f, 0.0f, 0.0f, 0.0f};
    std::string sprite;
};

struct AnimationTrack {
    // "/"-separated child names below the animator's object; empty for the object itself.
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    // Numbers per key as written: 2 for a position or scale leaves the object's z alone.
    int dimensions = 1;
    std::vector<AnimationKey> keys;  // sorted by time
};

struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    AnimationEventArg arg;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time
};

}  // namespace skyrun
