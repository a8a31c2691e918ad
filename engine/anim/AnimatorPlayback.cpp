// The animator's playback: binding tracks to objects, moving time, firing events, posing.
#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatedVisual.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

namespace {
// A frame this long crosses at most this many loops of a looping clip; the rest is skipped.
constexpr int kMaxLoopsPerFrame = 64;

// The cast goes from Component across to AnimatedVisual, and the first component that has both
// wins. `owner` refers to that same object as a component, so ApplyTrack can later tell whether it
// still exists.
AnimatedVisual* FindVisual(const GameObject& object, Ref<Component>& owner) {
    for (const auto& component : object.components())
        if (auto* visual = dynamic_cast<AnimatedVisual*>(component.get())) {
            owner = component.get();
            return visual;
        }
    return nullptr;
}

bool NeedsVisual(AnimatedProperty property) {
    return property == AnimatedProperty::Sprite || property == AnimatedProperty::Color ||
           property == AnimatedProperty::Alpha;
}

// The key in force at `time` for stepped tracks, and the blend of the two around it otherwise.
Vec4 Sample(const std::vector<AnimationKey>& keys, float time, const AnimationKey** stepped) {
    // Finds the first key later than `time`, so a key exactly at `time` is already in force. Keys
    // must be sorted and not empty.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const AnimationKey& key) { return t < key.time; });
    if (after == keys.begin()) {
        *stepped = &keys.front();
        return keys.front().value;
    }
    const AnimationKey& before = *(after - 1);
    *stepped = &before;
    if (after == keys.end() || after->time <= before.time) return before.value;
    // With keys 0 at 0 s and 10 at 2 s, time 0.5 gives t = 0.25 and a value of 2.5. Before the
    // first key and after the last, the nearest key's value holds.
    const float t = (time - before.time) / (after->time - before.time);
    return before.value + (after->value - before.value) * t;
}
}  // namespace

void Animator::Advance(float seconds) {
    if (!controller_) return;
    if (!bound_ && !Bind()) return;
    // With no time passing (a frozen game) nothing changes state; a new state still shows.
    if (seconds > 0.0f) {
        TryTransition();
        MoveTime(seconds);
    }
    // Tested again because event handlers run inside MoveTime and may have removed the controller
    // or switched the animator off.
    if (controller_ && isActiveAndEnabled()) ApplyPose();
}

bool Animator::Bind() {
    // Set before the work, so a failed attempt is not repeated each frame.
    bound_ = true;
    bindings_.clear();
    for (const AnimatorState& state : controller_->states) {
        if (!state.clip) continue;
        for (const AnimationTrack& track : state.clip->tracks)
            if (!BindTrack(*state.clip, track)) {
                // One missing child drops the whole controller. The bindings point into its clips,
                // so they go first, and the loops must end here because they walk the controller's
                // own states.
                bindings_.clear();
                controller_.reset();
                return false;
            }
    }
    WarnUnknownEvents();
    return true;
}

bool Animator::BindTrack(const AnimationClip& clip, const AnimationTrack& track) {
    Transform* target =
        track.path.empty() ? &gameObject().transform() : gameObject().transform().Find(track.path);
    if (!target) {
        Log::Warning(controller_->source + ": clip '" + clip.name + "' animates child path '" +
                     track.path + "', which '" + gameObject().name() +
                     "' does not have; it plays no animation");
        return false;
    }
    Binding binding;
    binding.clip = &clip;
    binding.track = &track;
    binding.target = &target->gameObject();
    if (NeedsVisual(track.property)) {
        binding.visual = FindVisual(target->gameObject(), binding.visualComponent);
        if (!binding.visual) {
            // Unlike a missing child, a missing visual costs only this track: returning true
            // without adding a binding lets the rest play.
            WarnOnce(controller_->source + ": clip '" + clip.name +
                     "' colours or swaps the sprite of '" + track.path +
                     "', which has nothing drawn; that track is left out");
            return true;
        }
    }
    bindings_.push_back(binding);
    return true;
}

// Only warns, judging by the components present at binding. One added later still receives the
// event, since DispatchEvent walks the current list.
void Animator::WarnUnknownEvents() const {
    const auto& components = gameObject().components();
    for (const AnimatorState& state : controller_->states) {
        if (!state.clip) continue;
        for (const AnimationEvent& event : state.clip->events) {
            const bool known =
                std::any_of(components.begin(), components.end(),
                            [&](const auto& c) { return c->HasEvent(event.function); });
            if (!known)
                WarnOnce(controller_->source + ": clip '" + state.clip->name + "' calls '" +
                         event.function + "', which nothing on '" + gameObject().name() +
                         "' offers");
        }
    }
}

void Animator::MoveTime(float seconds) {
    const float delta = seconds * EffectiveSpeed();
    // The fresh_ flag also stays set here, so events at the starting time wait until time really
    // moves.
    if (delta == 0.0f) return;  // speed 0 holds the pose
    const AnimationClip* clip = currentClip();
    float to = time_ + delta;
    if (clip && !clip->loop) to = std::clamp(to, 0.0f, clip->length);
    // A non-looping clip held at its end stops here. A fresh state goes on even when clamping
    // leaves it in place, so events at its starting time still fire.
    if (to == time_ && !fresh_) return;
    const unsigned serial = stateSerial_;
    const float from = time_;
    // Stored before the events fire, so a time set by a handler is not overwritten afterwards.
    time_ = to;
    if (clip) FireEvents(from, to);
    // A changed serial means a handler entered another state; its fresh_ flag must survive so that
    // its own starting events fire next time.
    if (serial == stateSerial_) fresh_ = false;
}

void Animator::FireEvents(float from, float to) {
    const AnimationClip& clip = *currentClip();
    if (clip.events.empty()) return;
    const unsigned serial = stateSerial_;
    const bool forward = to >= from;
    const bool edge = fresh_;  // a state just entered also fires events at its starting time
    // The lower bound keeps the divisions below from dividing by zero.
    const float length = std::max(clip.length, 1e-6f);
    // Looping clips repeat their events once per pass; others have only the one pass.
    const int firstLoop = clip.loop ? static_cast<int>(std::floor(std::min(from, to) / length)) : 0;
    const int lastLoop = clip.loop
                             ? std::min(static_cast<int>(std::floor(std::max(from, to) / length)),
                                        firstLoop + kMaxLoopsPerFrame)
                             : 0;
    const int count = static_cast<int>(clip.events.size());
    for (int step = 0; step <= lastLoop - firstLoop; ++step) {
        // Playing backwards walks both loops and events in reverse, so events fire in the order
        // time meets them, provided the clip lists them by time.
        const int loop = forward ? firstLoop + step : lastLoop - step;
        for (int j = 0; j < count; ++j) {
            const AnimationEvent& event = clip.events[forward ? j : count - 1 - j];
            // Moves the event into the pass being checked. With length 2, an event at 0.5 falls at
            // 2.5 in loop 1, so a frame from 1.9 to 2.6 fires it.
            const float t = event.time + static_cast<float>(loop) * length;
            // The start is left out and the end included, so an event exactly on a frame boundary
            // fires once: 0.4 to 0.5 fires an event at 0.5, and 0.5 to 0.6 does not.
            const bool crossed = forward ? (t > from || (edge && t == from)) && t <= to
                                         : (t < from || (edge && t == from)) && t >= to;
            if (!crossed) continue;
            if (!DispatchEvent(event) || serial != stateSerial_) return;
        }
    }
}

bool Animator::DispatchEvent(const AnimationEvent& event) {
    // Every component of this object that offers the operation hears it; a handler may switch
    // the animator off or change its state, which ends this frame's events.
    // By index over the count at the start: a handler may add components (which grows the
    // list), and none is freed before the frame ends.
    const std::size_t count = gameObject().components().size();
    for (std::size_t i = 0; i < count; ++i) {
        gameObject().components()[i]->CallEvent(event.function, event.arg);
        if (!controller_ || !isActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::ApplyPose() {
    const AnimationClip* clip = currentClip();
    if (!clip) return;
    float t = time_;
    if (clip->loop && clip->length > 0.0f) {
        // time_ itself keeps growing over the loops; only the pose uses the wrapped value. fmod
        // keeps the sign, so -0.25 with length 1 stays -0.25 and the next line makes it 0.75.
        t = std::fmod(time_, clip->length);
        if (t < 0.0f) t += clip->length;
    }
    for (Binding& binding : bindings_)
        if (binding.clip == clip) ApplyTrack(binding, t);
}

void Animator::ApplyTrack(Binding& binding, float time) {
    GameObject* target = binding.target.Get();
    if (!target || binding.track->keys.empty()) return;
    // `visual` is a raw pointer and cannot show that its component is gone; visualComponent can,
    // so it is tested before any use.
    if (binding.visual && !binding.visualComponent) return;
    const AnimationKey* stepped = nullptr;
    const Vec4 v = Sample(binding.track->keys, time, &stepped);
    Transform& transform = target->transform();
    // Tracks with fewer than three dimensions leave the object's current z alone for position and
    // scale, and turn only about z for rotation.
    const bool flat = binding.track->dimensions < 3;
    switch (binding.track->property) {
        case AnimatedProperty::Position:
            transform.SetLocalPosition(Vec3(v.x, v.y, flat ? transform.localPosition().z : v.z));
            break;
        case AnimatedProperty::Rotation:
            transform.SetLocalRotation(flat ? Euler(0.0f, 0.0f, v.x) : Euler(v.x, v.y, v.z));
            break;
        case AnimatedProperty::Scale: {
            // A one-value track scales x and y alike; z still keeps its current value because such
            // a track is flat.
            const Vec3 scale = binding.track->dimensions == 1 ? Vec3(v.x, v.x, v.x) : Vec3(v);
            transform.SetLocalScale(flat ? Vec3(scale.x, scale.y, transform.localScale().z)
                                         : scale);
            break;
        }
        case AnimatedProperty::Sprite:
            if (binding.shownSprite != &stepped->sprite)
                binding.visual->SetAnimatedSprite(stepped->sprite);
            binding.shownSprite = &stepped->sprite;
            break;
        case AnimatedProperty::Color:
            binding.visual->SetAnimatedColor({v.x, v.y, v.z, v.w});
            break;
        case AnimatedProperty::Alpha:
            // Replaces only the alpha of the current animated colour. A colour track applied later
            // in the same pose would overwrite it, so the order of the bindings counts.
            binding.visual->SetAnimatedColor(binding.visual->animatedColor().WithAlpha(v.x));
            break;
        case AnimatedProperty::Active:
            // Uses the key in force, not the blend: between keys 0 and 1 the blend is nonzero at
            // once, which would switch the object on too early.
            target->SetActive(stepped->value.x != 0.0f);
            break;
    }
}

}  // namespace skyrun
