/*
 * Turns a clip's JSON into an AnimationClip that callers can only read. Parse handles the clip
 * itself and passes each track, key and event to its own method, which lean on small checked
 * readers for numbers, colours and required keys. A "where" text grows on the way down, from clip
 * to track to key, so that an error can name its place. The first bad value throws, so a caller
 * gets a whole clip or none. Keys and events may be written in any order, as they are sorted by
 * time before the clip is returned.
 */
#include "engine/anim/AnimationClipParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace skyrun {

namespace {
struct PropertyName {
    const char* name;
    AnimatedProperty property;
};
// The spellings a file may use, matched exactly and with case. A new AnimatedProperty needs an
// entry here, and the array size raised, before a file can name it.
constexpr std::array<PropertyName, 7> kProperties{{{"position", AnimatedProperty::Position},
                                                   {"rotation", AnimatedProperty::Rotation},
                                                   {"scale", AnimatedProperty::Scale},
                                                   {"sprite", AnimatedProperty::Sprite},
                                                   {"color", AnimatedProperty::Color},
                                                   {"alpha", AnimatedProperty::Alpha},
                                                   {"active", AnimatedProperty::Active}}};

AnimatedProperty PropertyFrom(const std::string& name, const std::string& where) {
    for (const PropertyName& entry : kProperties)
        if (name == entry.name) return entry.property;
    throw AnimationDataError(where + ": unknown property '" + name + "'");
}

float Number(const nlohmann::json& json, const std::string& where) {
    if (!json.is_number()) throw AnimationDataError(where + ": expected a number");
    // Checked as a double first: 1e300 does not fit a float, and inf or NaN would reach a
    // transform.
    const double value = json.get<double>();
    // Both tests are needed: NaN compares false with everything, so only isfinite catches it,
    // while 1e39 is finite as a double yet beyond the largest float. They must come before the
    // cast, which is undefined for a value out of range.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        throw AnimationDataError(where + ": number out of range");
    return static_cast<float>(value);
}

// A number, or a list of 2..4 numbers; `dimensions` tells how many were given.
Vec4 Numbers(const nlohmann::json& json, int& dimensions, const std::string& where) {
    if (json.is_number()) {
        dimensions = 1;
        return Vec4(Number(json, where), 0.0f, 0.0f, 0.0f);
    }
    if (!json.is_array() || json.size() < 2 || json.size() > 4)
        throw AnimationDataError(where + ": expected a number or a list of 2 to 4 numbers");
    // Parts that are not given keep these defaults. The w of 1 makes a three-number colour opaque:
    // [0.5, 0.2, 0.1] becomes (0.5, 0.2, 0.1, 1).
    Vec4 v(0.0f, 0.0f, 0.0f, 1.0f);
    for (std::size_t i = 0; i < json.size(); ++i) v[static_cast<int>(i)] = Number(json[i], where);
    dimensions = static_cast<int>(json.size());
    return v;
}

// Takes a hex string or a list of numbers; both end up as r, g, b, a in x to w.
Vec4 ColorValue(const nlohmann::json& json, const std::string& where) {
    if (json.is_string()) {
        // A fallback with negative parts, which no hex digits can spell, so getting it back means
        // the text did not parse. Black or white as the fallback would be mistaken for a real
        // colour.
        const Color none{-1.0f, -1.0f, -1.0f, -1.0f};
        const Color c = Color::FromHex(json.get<std::string>(), none);
        if (c == none) throw AnimationDataError(where + ": colour must be \"#RRGGBB[AA]\"");
        return Vec4(c.r, c.g, c.b, c.a);
    }
    int dimensions = 0;
    const Vec4 v = Numbers(json, dimensions, where);
    // Numbers also accepts one or two values, which would leave a colour without its blue part.
    if (dimensions < 3) throw AnimationDataError(where + ": colour needs 3 or 4 numbers");
    return v;
}

// Returns a reference into `json`, not a copy, so the result is good only while that JSON lives.
// The check has to come first because operator[] on a const object is undefined for a key that is
// absent.
const nlohmann::json& Required(const nlohmann::json& json, const char* key,
                               const std::string& where) {
    if (!json.is_object() || !json.contains(key))
        throw AnimationDataError(where + ": missing \"" + key + "\"");
    return json[key];
}
}  // namespace

std::shared_ptr<const AnimationClip> AnimationClipParser::Parse(const nlohmann::json& json,
                                                                const std::string& name) {
    const std::string where = "clip '" + name + "'";
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    // Also proves that `json` is an object, which the value() calls below rely on: they throw the
    // library's own exception for anything else. A length of zero is accepted; only a negative one
    // is refused.
    clip->length = Number(Required(json, "length", where), where + " length");
    if (clip->length < 0.0f) throw AnimationDataError(where + ": negative length");
    clip->loop = json.value("loop", false);
    for (const nlohmann::json& track : json.value("tracks", nlohmann::json::array()))
        clip->tracks.push_back(ParseTrack(track, where));
    for (const nlohmann::json& event : json.value("events", nlohmann::json::array()))
        clip->events.push_back(ParseEvent(event, where));
    // Stable, so events with the same time stay in the order the file lists them.
    std::stable_sort(
        clip->events.begin(), clip->events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

AnimationTrack AnimationClipParser::ParseTrack(const nlohmann::json& json,
                                               const std::string& where) {
    AnimationTrack track;
    track.path = json.value("path", std::string());
    const std::string here = where + " track '" + track.path + "'";
    const nlohmann::json& property = Required(json, "property", here);
    if (!property.is_string()) throw AnimationDataError(here + ": property must be a name");
    track.property = PropertyFrom(property.get<std::string>(), here);
    const nlohmann::json& keys = Required(json, "keys", here);
    // An empty list is refused, so a parsed track has at least one key.
    if (!keys.is_array() || keys.empty()) throw AnimationDataError(here + ": needs a list of keys");
    // ParseKey writes the count of numbers into track.dimensions for position, rotation and scale.
    // Other properties leave it at 1.
    for (const nlohmann::json& key : keys)
        track.keys.push_back(ParseKey(key, track.property, track.dimensions, here));
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    return track;
}

// Reads the time first, so that faults in the value can name the key by it, as in "key at
// 0.500000". The property decides which JSON type the value must have and whether it goes into
// `sprite` or `value`.
AnimationKey AnimationClipParser::ParseKey(const nlohmann::json& json, AnimatedProperty property,
                                           int& dimensions, const std::string& where) {
    AnimationKey key;
    key.time = Number(Required(json, "time", where), where + " key time");
    const nlohmann::json& value = Required(json, "value", where);
    const std::string here = where + " key at " + std::to_string(key.time);
    switch (property) {
        case AnimatedProperty::Sprite:
            if (!value.is_string()) throw AnimationDataError(here + ": sprite must be a name");
            key.sprite = value.get<std::string>();
            break;
        case AnimatedProperty::Active:
            if (!value.is_boolean())
                throw AnimationDataError(here + ": active must be true or false");
            key.value.x = value.get<bool>() ? 1.0f : 0.0f;
            break;
        case AnimatedProperty::Color:
            key.value = ColorValue(value, here);
            break;
        case AnimatedProperty::Alpha:
            key.value.x = Number(value, here);
            break;
        // Position, rotation and scale come here.
        default:
            key.value = Numbers(value, dimensions, here);
    }
    // A single number is fine for a rotation or a scale, but a position needs at least x and y.
    if (property == AnimatedProperty::Position && dimensions == 1)
        throw AnimationDataError(here + ": position needs 2 or 3 numbers");
    return key;
}

// Needs a time and a function name that is not empty. The float, int and string arguments are
// optional and independent, and one that is absent keeps the default of AnimationEventArg.
AnimationEvent AnimationClipParser::ParseEvent(const nlohmann::json& json,
                                               const std::string& where) {
    AnimationEvent event;
    event.time = Number(Required(json, "time", where), where + " event time");
    const nlohmann::json& function = Required(json, "function", where);
    if (!function.is_string() || function.get<std::string>().empty())
        throw AnimationDataError(where + ": event function must be a name");
    event.function = function.get<std::string>();
    const std::string here = where + " event '" + event.function + "'";
    if (json.contains("float")) event.arg.floatValue = Number(json["float"], here);
    // Goes through Number, so a fraction is accepted and cut towards zero: 2.7 becomes 2.
    if (json.contains("int")) event.arg.intValue = static_cast<int>(Number(json["int"], here));
    if (json.contains("string")) {
        if (!json["string"].is_string()) throw AnimationDataError(here + ": string must be text");
        event.arg.stringValue = json["string"].get<std::string>();
    }
    return event;
}

}  // namespace skyrun
