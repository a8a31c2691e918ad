// The process's one music player: the menu music at the stored volume, its moods, and that it
// lives on across scene loads, heard through a recording output.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/World.h"
#include "game/economy/SavedDataFixture.h"
#include "game/menu/MainMenuButton.h"
#include "game/menu/MainMenuManager.h"
#include "game/save/DataStorage.h"
#include "game/scenes/MainMenuScene.h"
#include "game/sound/MusicManager.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

class MusicManagerTest : public AppFixture, public SavedDataScope {
protected:
    // `heard` is read from the unique_ptr before the move, which leaves that pointer empty; from
    // then on the recording is reached through `heard` but not owned by it.
    MusicManagerTest() {
        auto recording = std::make_unique<RecordingAudioBackend>();
        heard = recording.get();
        app.audio().UseBackend(std::move(recording));
        MainMenuScene::Register();
        World::RegisterScene("Level", [](World& w) { w.CreateObject("arena stand-in"); });
        World::RegisterScene("Spinner", [](World& w) { w.CreateObject("spinner stand-in"); });
    }
    // Needs a live MusicManager in the world, as the lookup's result is dereferenced unchecked.
    MusicManager& Player() { return *world().FindObjectOfType<MusicManager>(); }
    AudioMixer& Mixer() { return *app.audio().Mixer(MusicManager::kMixer); }
    // A failed read reports through the EXPECT and still returns 0 dB, which is also the level of
    // full volume.
    float Volume() {
        float decibels = 0.0f;
        EXPECT_TRUE(Mixer().GetFloat(MusicManager::kVolumeParameter, decibels));
        return decibels;
    }
    void OpenMenu() {
        world().LoadSceneNow(MainMenuScene::kName);
        Frames(1);
    }

    RecordingAudioBackend* heard = nullptr;
};

TEST_F(MusicManagerTest, TheMenuMusicStartsAtTheStoredVolumeByTheDecibelRule) {
    struct Case {
        float stored;
        float decibels;
    };
    // The rule is 40 * log10(stored): 0.5 gives 40 * -0.30103 = -12.0412 dB. The last value lies
    // just under 1/6, where the same formula would give about -31 dB, yet the floor of -80 dB is
    // expected.
    for (const Case c : {Case{1.0f, 0.0f}, Case{0.5f, -12.0412f}, Case{0.1666666f, -80.0f}}) {
        SCOPED_TRACE(c.stored);
        // Saved before the component exists, because the player takes its volume from the saved
        // data when it starts.
        Saved().SaveSettings(DataStorage::SettingSections::Music, c.stored);
        world().CreateObject("Music")->AddComponent<MusicManager>();
        Frames(1);
        EXPECT_NEAR(Volume(), c.decibels, 1e-3f);
        ASSERT_NE(heard->Last(MusicManager::kClip), nullptr);
        EXPECT_TRUE(heard->Last(MusicManager::kClip)->current.loop);
        // The next case needs a new player that reads the next stored value, so this one goes
        // first and a frame passes for its removal.
        world().Destroy(&Player().gameObject());
        Frames(1);
    }
}

TEST_F(MusicManagerTest, EachMoodSwitchesItsSnapshotAndStopStopsTheMusic) {
    OpenMenu();
    struct Case {
        MainMenuMusicState state;
        const char* snapshot;
    };
    // Normal stands between the two first mutes so that MuteMaster has to change the snapshot
    // itself. The value 9, cast from a plain number, has to mute as well.
    const Case cases[] = {
        {MainMenuMusicState::LowPass, "LowPass Snapshot"},
        {MainMenuMusicState::Normal, "Normal Snapshot"},
        {MainMenuMusicState::MuteMusic, "Mute Snapshot"},
        {MainMenuMusicState::Normal, "Normal Snapshot"},
        {MainMenuMusicState::MuteMaster, "Mute Snapshot"},
        {MainMenuMusicState::MuteSFX, "Mute Snapshot"},
        {static_cast<MainMenuMusicState>(9), "Mute Snapshot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Player().SetMusicState(c.state);
        EXPECT_EQ(Mixer().targetSnapshot(), c.snapshot);
        // A muted mood keeps the source running, which lets a later mood bring the music back
        // without a restart.
        EXPECT_TRUE(Player().musicAudioSource->isPlaying());
    }
    Player().SetMusicState(MainMenuMusicState::Stop);
    EXPECT_FALSE(Player().musicAudioSource->isPlaying());
}

TEST_F(MusicManagerTest, OnePlayerPlaysOnAcrossScenesAndTheMenuBringsItBackUp) {
    OpenMenu();
    MusicManager* first = &Player();
    world().LoadSceneNow("Level");
    Frames(1);
    EXPECT_EQ(world().FindObjectsOfType<MusicManager>().size(), 1u);
    EXPECT_EQ(&Player(), first);
    // Muted on purpose: if the snapshot were still Normal here, the check after the menu reopens
    // would prove nothing.
    first->SetMusicState(MainMenuMusicState::MuteMusic);
    OpenMenu();
    EXPECT_EQ(world().FindObjectsOfType<MusicManager>().size(), 1u);
    EXPECT_EQ(Mixer().targetSnapshot(), "Normal Snapshot");
    EXPECT_EQ(heard->CountStarts(MusicManager::kClip), 1) << "never restarted";
}

TEST_F(MusicManagerTest, TheMenuMutesItForTheRunAndMufflesItForASubScreen) {
    struct Case {
        const char* name;
        bool go;
        const char* snapshot;
    };
    // The menu is reopened for each case, so the second one starts from the menu's own snapshot
    // and not from the mute that Go left behind.
    for (const Case c : {Case{"Go", true, "Mute Snapshot"}, Case{"a sub-screen", false,
                                                                 "LowPass Snapshot"}}) {
        SCOPED_TRACE(c.name);
        OpenMenu();
        auto* menu = world().FindObjectOfType<MainMenuManager>();
        MainMenuButton::Act(*menu, c.go ? "Go Button" : "Spinner Button");
        EXPECT_EQ(Mixer().targetSnapshot(), c.snapshot);
    }
}

}  // namespace
}  // namespace skyrun::test
