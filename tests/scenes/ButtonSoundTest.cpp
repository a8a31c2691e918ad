// Every button the game builds clicks audibly: real taps in the "Level" scene and factory
// buttons in a bare scene, played into a recording output.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/arena/LevelFixture.h"
#include "game/catalogue/CatalogueView.h"
#include "game/templates/UiFactory.h"

namespace skyrun::test {
namespace {

// Plays button presses through the app's audio system into a recording backend and counts how
// often the click sound starts. The fixture swaps the backend in while it is constructed, so
// sounds made later in a test land in the recording that heard points to. Two tests start a level
// and tap the screen with simulated touches, while the third builds buttons with UiFactory and
// invokes onClick directly. Counts accumulate within a test, which is why a second tap expects two
// starts.
constexpr const char* kClick = UiFactory::kClickSound;

class ButtonSoundTest : public LevelFixture {
protected:
    // Screen points (origin bottom left, 1920x1080) of buttons on the screen-space panels.
    static constexpr Vec2 kPauseButton{1810.0f, 970.0f};
    static constexpr Vec2 kCloseButton{960.0f, 230.0f};

    ButtonSoundTest() {
        auto recording = std::make_unique<RecordingAudioBackend>();
        // The raw pointer has to be taken before the move, since the unique_ptr is empty
        // afterwards.
        heard = recording.get();
        app.audio().UseBackend(std::move(recording));
    }

    // Press and release get a frame each, so the finger is seen down before it goes up; a tap
    // therefore advances the game by two frames.
    void Tap(Vec2 at) {
        input.TouchDown(0, at);
        Frames(1);
        input.TouchUp(0, at);
        Frames(1);
    }
    // Last gives null when no click was recorded, so false means either never started or already
    // ended.
    bool ClickStillPlays() const {
        const RecordedVoice* click = heard->Last(kClick);
        return click && !click->ended;
    }

    RecordingAudioBackend* heard = nullptr;
};

TEST_F(ButtonSoundTest, TappingThePauseButtonClicksThroughTheMenuEffectsMixer) {
    StartLevel();
    Tap(kPauseButton);
    ASSERT_TRUE(game->isPaused);
    ASSERT_EQ(heard->CountStarts(kClick), 1);
    EXPECT_NEAR(heard->Last(kClick)->started.gain, 1.0f, 1e-4f);
    EXPECT_FALSE(heard->Last(kClick)->started.loop);

    game->resumeGame();
    // The zero transition time puts the snapshot in force before the next tap. A gain that drops
    // from 1 to under 0.001 shows that the click passes through this mixer.
    app.audio().Mixer(UiFactory::kClickMixer)->TransitionTo("Mute Snapshot", 0.0f);
    Tap(kPauseButton);
    ASSERT_EQ(heard->CountStarts(kClick), 2);
    EXPECT_LT(heard->Last(kClick)->started.gain, 1e-3f) << "the effects mixer carries the click";
}

TEST_F(ButtonSoundTest, AButtonThatClosesItsOwnPanelIsStillHeardWhileTheGameIsMuted) {
    StartLevel();
    game->ShowCatalogue(CatalogueObjects::Cloud);
    Frames(30);  // the page has popped in; the game's own sounds are muted meanwhile
    Tap(kCloseButton);
    ASSERT_EQ(heard->CountStarts(kClick), 1);
    EXPECT_TRUE(ClickStillPlays());
    EXPECT_NEAR(heard->Last(kClick)->started.gain, 1.0f, 1e-4f);
    Frames(15);  // the page's close animation
    EXPECT_FALSE(game->wiring.cataloguePanel->gameObject().activeSelf());
}

TEST_F(ButtonSoundTest, EveryFactoryButtonClicksBeforeItsActionFromOnePlayer) {
    GameObject& canvas = UiFactory::ScreenCanvas(world(), "Canvas", 0)->gameObject();
    std::vector<int> clicksSeen;
    auto seeClicks = [&] { clicksSeen.push_back(heard->CountStarts(kClick)); };
    std::vector<Button*> buttons{
        UiFactory::AddButton(canvas, "Labelled", "General/Close", {}, seeClicks),
        UiFactory::AddButton(canvas, "Phrase", Phrase("General/OK"), {}, seeClicks),
        UiFactory::AddButton(canvas, "Icon", "", {}, seeClicks, "ui/pause_button"),
    };
    for (Button* button : buttons) button->onClick.Invoke();
    // Each action notes the count at the moment it runs. Had the actions run before their clicks,
    // the list would read 0, 1, 2.
    EXPECT_EQ(clicksSeen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(heard->Playing().size(), 3u) << "quick clicks overlap";
    int players = 0;
    for (AudioSource* source : world().FindObjectsOfType<AudioSource>())
        players += source->gameObject().name() == UiFactory::kClickPlayer ? 1 : 0;
    EXPECT_EQ(players, 1);
}

}  // namespace
}  // namespace skyrun::test
