/*
 * Checks how SDL events are translated into engine input events: finger ids, keys and the
 * fullscreen shortcut. Each test pushes events into SDL's queue, polls the source once and
 * compares what comes out, so no window or device is needed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/input/SdlInputSource.h"

namespace skyrun {
namespace {

// Feeds SDL's own queue, so the translation runs exactly as for a real device.
class SdlInputSourceTest : public ::testing::Test {
protected:
    SdlInputSourceTest() {
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        // Events already waiting in the queue would otherwise turn up in the first poll and spoil
        // the exact counts.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    ~SdlInputSourceTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    static void PushFinger(Uint32 type, SDL_FingerID finger) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        // SDL copies the event into its queue, so a local variable is enough.
        SDL_PushEvent(&e);
    }
    static void PushKey(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        SDL_PushEvent(&e);
    }
    std::vector<InputEvent> Poll() {
        std::vector<InputEvent> out;
        source.Poll(out);
        return out;
    }

    int toggles = 0;
    SdlInputSource source{nullptr, {}};
};

TEST_F(SdlInputSourceTest, FingersTakeTheLowestFreeIdAndKeepItUntilLifted) {
    // Finger 501 takes id 0 and 502 takes id 1. Lifting 501 frees 0 for 503, while 502 still moves
    // as 1, so 504 gets 2.
    const struct {
        Uint32 type;
        SDL_FingerID finger;
        InputEvent::Type expectedType;
        int expectedId;
    } steps[] = {
        {SDL_FINGERDOWN, 501, InputEvent::Type::FingerDown, 0},
        {SDL_FINGERDOWN, 502, InputEvent::Type::FingerDown, 1},
        {SDL_FINGERUP, 501, InputEvent::Type::FingerUp, 0},
        {SDL_FINGERDOWN, 503, InputEvent::Type::FingerDown, 0},
        {SDL_FINGERMOTION, 502, InputEvent::Type::FingerMove, 1},
        {SDL_FINGERDOWN, 504, InputEvent::Type::FingerDown, 2},
    };
    for (const auto& step : steps) PushFinger(step.type, step.finger);
    const std::vector<InputEvent> events = Poll();
    ASSERT_EQ(events.size(), std::size(steps));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, steps[i].expectedType) << i;
        EXPECT_EQ(events[i].fingerId, steps[i].expectedId) << i;
    }
}

TEST_F(SdlInputSourceTest, FingerNeverPutDownIsIgnored) {
    // Without a finger-down there is no id to report, so the movement and the lift are both
    // dropped.
    PushFinger(SDL_FINGERMOTION, 700);
    PushFinger(SDL_FINGERUP, 700);
    EXPECT_TRUE(Poll().empty());
}

TEST_F(SdlInputSourceTest, FullscreenToggleNeverReachesTheGame) {
    source.SetFullscreenToggle([this] { ++toggles; });
    PushKey(SDL_KEYDOWN, SDLK_F11);
    PushKey(SDL_KEYUP, SDLK_F11);
    // An ordinary key after the shortcut shows that only F11 is held back. The toggle runs once
    // for the press and release together.
    PushKey(SDL_KEYDOWN, SDLK_LEFT);
    const std::vector<InputEvent> events = Poll();
    EXPECT_EQ(toggles, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEvent::Type::KeyDown);
    EXPECT_EQ(events[0].key, Key::Left);
}

}  // namespace
}  // namespace skyrun
