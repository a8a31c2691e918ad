#include "game/templates/ArenaControllers.h"

#include <string>

#include "game/templates/ControllerBuilder.h"

namespace skyrun {

namespace {

using CB = ControllerBuilder;
constexpr auto kScale = AnimatedProperty::Scale;
constexpr auto kAlpha = AnimatedProperty::Alpha;
constexpr auto kActive = AnimatedProperty::Active;

Vec4 Uniform(float s) {
    return {s, s, 1.0f, 0.0f};
}

AnimationClip ScaleClip(const char* name, float from, float to, float length) {
    AnimationClip clip = CB::Clip(name, length, false);
    CB::AddTrack(clip, "", kScale, {{0.0f, Uniform(from)}, {length, Uniform(to)}});
    return clip;
}

// Fades the child "Paper"; it is switched off once fully clear so it can never hide the game.
AnimationClip CoverClip(const char* name, float from, float to, float length) {
    AnimationClip clip = CB::Clip(name, length, false);
    CB::AddTrack(clip, "Paper", kAlpha, {{0.0f, Vec4(from)}, {length, Vec4(to)}});
    const float startsOn = from > 0.0f || to > 0.0f ? 1.0f : 0.0f;
    CB::AddTrack(clip, "Paper", kActive,
                 {{0.0f, Vec4(startsOn)}, {length, Vec4(to > 0.0f ? 1.0f : 0.0f)}});
    return clip;
}

// Shown and hidden with a short scale tween between them; a trigger that arrives in the state
// it asks for is used up there, so it cannot fire later by surprise.
std::shared_ptr<const AnimatorController> ScaleToggle(const char* source, const char* show,
                                                      const char* hide, bool startShown) {
    CB b(source);
    b.Trigger(show).Trigger(hide);
    if (startShown) b.State("Shown", ScaleClip("shown", 1.0f, 1.0f, 0.1f));
    b.State("Showing", ScaleClip("showing", 0.0f, 1.0f, 0.25f));
    if (!startShown) b.State("Shown", ScaleClip("shown", 1.0f, 1.0f, 0.1f));
    b.State("Hiding", ScaleClip("hiding", 1.0f, 0.0f, 0.2f));
    b.State("Hidden", ScaleClip("hidden", 0.0f, 0.0f, 0.1f));
    b.AfterClip("Showing", "Shown").AfterClip("Hiding", "Hidden");
    b.OnTrigger("Shown", "Hiding", hide).OnTrigger("Showing", "Hiding", hide);
    b.OnTrigger("Hidden", "Hidden", hide).OnTrigger("Hiding", "Hidden", hide);
    b.OnTrigger("Hidden", "Showing", show).OnTrigger("Hiding", "Showing", show);
    b.OnTrigger("Shown", "Shown", show).OnTrigger("Showing", "Shown", show);
    return b.Build();
}

AnimationClip PulseClip(const char* name, float peak) {
    AnimationClip clip = CB::Clip(name, 0.3f, false);
    CB::AddTrack(clip, "", kScale,
                 {{0.0f, Uniform(1.0f)}, {0.12f, Uniform(peak)}, {0.3f, Uniform(1.0f)}});
    return clip;
}

std::string Art(const char* group, const char* name) {
    return std::string(group) + "/" + name;
}

AnimationClip FaceClip(const char* name, const char* group, const char* damage, bool blink,
                       bool sparks) {
    AnimationClip clip = CB::Clip(name, blink ? 0.24f : 0.1f, blink);
    CB::AddSpriteKey(clip, "Body/Damage", 0.0f, damage ? Art(group, damage) : std::string());
    if (blink)
        CB::AddTrack(clip, "Body", kAlpha,
                     {{0.0f, Vec4(1.0f)}, {0.12f, Vec4(0.35f)}, {0.24f, Vec4(1.0f)}});
    else
        CB::AddTrack(clip, "Body", kAlpha, {{0.0f, Vec4(1.0f)}});
    CB::AddTrack(clip, "Body/Spark", kActive, {{0.0f, Vec4(sparks ? 1.0f : 0.0f)}});
    return clip;
}

AnimationClip FlipClip(const char* name, float from, float to) {
    AnimationClip clip = CB::Clip(name, 0.2f, false);
    CB::AddTrack(clip, "Body", kScale, {{0.0f, Vec4(from, 1, 1, 0)}, {0.2f, Vec4(to, 1, 1, 0)}});
    return clip;
}

}  // namespace

std::shared_ptr<const AnimatorController> ArenaControllers::PauseButton() {
    return ScaleToggle("pause button", "in", "out", true);
}

std::shared_ptr<const AnimatorController> ArenaControllers::LoadingCover() {
    CB b("loading cover");
    b.Trigger("show");
    b.State("Uncover", CoverClip("uncover", 1.0f, 0.0f, 0.35f));
    b.State("Clear", CoverClip("clear", 0.0f, 0.0f, 0.1f));
    b.State("Cover", CoverClip("cover", 0.0f, 1.0f, 0.3f));
    b.AfterClip("Uncover", "Clear").OnTrigger("", "Cover", "show");
    return b.Build();
}

std::shared_ptr<const AnimatorController> ArenaControllers::PopPanel() {
    return ScaleToggle("pop panel", "show", "hide", false);
}

std::shared_ptr<const AnimatorController> ArenaControllers::ScoreBlink() {
    CB b("score");
    b.Trigger("blink");
    b.State("Idle", ScaleClip("idle", 1.0f, 1.0f, 0.1f));
    b.State("Blink", PulseClip("blink", 1.25f));
    b.OnTrigger("", "Blink", "blink").AfterClip("Blink", "Idle");
    return b.Build();
}

std::shared_ptr<const AnimatorController> ArenaControllers::ScoreSub() {
    CB b("score sub");
    b.Trigger("blink").Trigger("new best");
    AnimationClip idle = CB::Clip("idle", 0.1f, false);
    CB::AddTrack(idle, "New Best", kActive, {{0.0f, Vec4(0.0f)}});
    AnimationClip best = CB::Clip("new best", 1.6f, false);
    CB::AddTrack(best, "New Best", kActive, {{0.0f, Vec4(1.0f)}, {1.6f, Vec4(0.0f)}});
    CB::AddTrack(best, "New Best", kScale,
                 {{0.0f, Uniform(0.0f)}, {0.25f, Uniform(1.3f)}, {0.4f, Uniform(1.0f)}});
    b.State("Idle", std::move(idle)).State("Blink", PulseClip("blink", 1.1f));
    b.State("NewBest", std::move(best));
    b.OnTrigger("", "NewBest", "new best").OnTrigger("Idle", "Blink", "blink");
    b.OnTrigger("NewBest", "NewBest", "blink");
    b.AfterClip("Blink", "Idle").AfterClip("NewBest", "Idle");
    return b.Build();
}

std::shared_ptr<const AnimatorController> ArenaControllers::Head(const char* group) {
    CB b(Art(group, "head controller"));
    for (const char* t : {"flip_right", "flip_left", "hit_trigger", "hit_trigger2", "hit_trigger3",
                          "electrocution", "die"})
        b.Trigger(t);
    b.Bool("direction").Bool("hit");
    b.State("Idle", FaceClip("idle", group, nullptr, false, false));
    b.State("Hit1", FaceClip("hit 1", group, "damage1", true, false));
    b.State("Hit2", FaceClip("hit 2", group, "damage2", true, false));
    b.State("Hit3", FaceClip("hit 3", group, "damage3", true, false));
    b.State("Electrocution", FaceClip("electrocution", group, nullptr, true, true));
    b.State("Die", FaceClip("die", group, "damage3", false, false));
    b.State("FlipRight", FlipClip("flip right", -1.0f, 1.0f));
    b.State("FlipLeft", FlipClip("flip left", 1.0f, -1.0f));
    b.OnTrigger("", "Die", "die");
    b.OnTrigger("", "Hit1", "hit_trigger").OnTrigger("", "Hit2", "hit_trigger2");
    b.OnTrigger("", "Hit3", "hit_trigger3").OnTrigger("", "Electrocution", "electrocution");
    b.OnTrigger("", "FlipRight", "flip_right").OnTrigger("", "FlipLeft", "flip_left");
    for (const char* s : {"Hit1", "Hit2", "Hit3", "Electrocution"})
        b.OnBool(s, "Idle", "hit", false);
    b.AfterClip("FlipRight", "Idle").AfterClip("FlipLeft", "Idle");
    return b.Build();
}

std::shared_ptr<const AnimatorController> ArenaControllers::Eyes(const char* group) {
    CB b(Art(group, "eyes controller"));
    b.Trigger("hit").Trigger("die").Trigger("revive");
    AnimationClip open = CB::Clip("open", 3.2f, true);
    CB::AddSpriteKey(open, "", 0.0f, Art(group, "eyes_open"));
    CB::AddSpriteKey(open, "", 3.0f, Art(group, "eyes_closed"));
    AnimationClip hurt = CB::Clip("hurt", 0.5f, false);
    CB::AddSpriteKey(hurt, "", 0.0f, Art(group, "eyes_hurt"));
    AnimationClip dead = CB::Clip("dead", 0.1f, false);
    CB::AddSpriteKey(dead, "", 0.0f, Art(group, "eyes_dead"));
    b.State("Open", std::move(open)).State("Hurt", std::move(hurt)).State("Dead", std::move(dead));
    b.OnTrigger("", "Dead", "die").OnTrigger("", "Hurt", "hit").OnTrigger("", "Open", "revive");
    b.AfterClip("Hurt", "Open");
    return b.Build();
}

}  // namespace skyrun
