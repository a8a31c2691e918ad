// The arena's music and effects as heard: the game music loop, one-shot effects, and the pause,
// mute and inverted-mode snapshots, played into a recording output in a real "Level" scene.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/audio/Decibels.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/arena/LevelFixture.h"
#include "game/enemies/ProjectileBase.h"
#include "game/save/DataStorage.h"
#include "game/sound/AudioManager.h"

namespace skyrun::test {
namespace {

using Section = DataStorage::SettingSections;

// Plays the arena into a recording output and judges the sound by the gain, loop flag and low-pass
// cutoff of the recorded voices, together with the snapshot each mixer is heading for. A mixer's
// target changes as soon as a call is made while the heard gain glides after it, so targets are
// checked at once and most gains after some frames. Game music, inverted music and effects have
// separate mixers, which lets one change while another holds. Stored volumes are written before
// the scene loads.
constexpr const char* kNormal = "Normal Snapshot";
constexpr const char* kPause = "Pause Snapshot";
constexpr const char* kMute = "Mute Snapshot";
constexpr const char* kFade = "Fade Snapshot";
// Mute and fade go down to -80 dB.
constexpr float kSilent = 1e-3f;

class AudioManagerTest : public LevelFixture {
protected:
    // Looked up on each call, so it is still right after a test has loaded the scene again.
    AudioManager& audio() { return *world().FindObjectOfType<AudioManager>(); }
    const std::string& Snapshot(const char* mixer) {
        // This is the destination, so it already names the new snapshot while the gain is still
        // gliding.
        return app.audio().Mixer(mixer)->targetSnapshot();
    }
    // The newest voice of `clip`, as it sounds now.
    VoiceParams Now(const char* clip) const {
        const RecordedVoice* voice = heard->Last(clip);
        EXPECT_NE(voice, nullptr) << clip << " never played";
        // A clip that never played fails the expectation and yields default values, so the test
        // goes on without reading through a null pointer.
        return voice ? voice->current : VoiceParams{};
    }
    bool StillPlays(const char* clip) const {
        // False both for a voice that has ended and for a clip that never played.
        const RecordedVoice* voice = heard->Last(clip);
        return voice && !voice->ended;
    }
    int PlayingCount(const char* clip) const {
        int count = 0;
        for (const RecordedVoice& voice : heard->Playing()) count += voice.clip == clip ? 1 : 0;
        return count;
    }
    void HitByBullet() {
        GameObject* shot = world().CreateObject("Bullet");
        shot->SetTag("Bullet");
        shot->transform().SetPosition({30.0f, 30.0f, 0.0f});
        shot->AddComponent<ProjectileBase>();
        auto* collider = shot->AddComponent<CircleCollider2D>(0.1f);
        collider->SetIsTrigger(true);
        // The contact is delivered by hand, so the shot can sit far out at (30, 30) and need not
        // reach the player through physics.
        player->OnTriggerEnter2D(*collider);
        Frames(1);
    }
};

TEST_F(AudioManagerTest, ARunLoopsTheGameMusicAndPlaysEffectsAtTheStoredVolumes) {
    struct Case {
        const char* name;
        bool stored;
        float music, sfx;
    };
    // The case with nothing stored has to stay first: the later ones write settings, and nothing
    // in the loop erases them.
    for (const Case& c :
         {Case{"nothing stored", false, 1.0f, 1.0f}, Case{"half and quarter", true, 0.5f, 0.25f},
          Case{"silent", true, 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.name);
        if (c.stored) {
            Saved().SaveSettings(Section::Music, c.music);
            Saved().SaveSettings(Section::SFX, c.sfx);
        }
        StartLevel();
        EXPECT_EQ(PlayingCount("music_game"), 1) << "one loop, even after a reload";
        EXPECT_TRUE(Now("music_game").loop);
        EXPECT_NEAR(Now("music_game").gain, c.music, 1e-4f);
        EXPECT_EQ(heard->CountStarts("music_invert"), 0);
        audio().PlaySound("coin");
        EXPECT_FALSE(Now("coin").loop);
        EXPECT_NEAR(Now("coin").gain, c.sfx, 1e-4f);
    }
}

TEST_F(AudioManagerTest, HitAndDeathSoundsPlayOverEachOtherAndAreRecorded) {
    StartLevel();
    HitByBullet();
    EXPECT_EQ(heard->CountStarts("hit"), 1);
    EXPECT_TRUE(StillPlays("hit"));
    audio().PlaySound("coin");
    audio().PlaySound("coin");
    audio().PlaySound("");
    EXPECT_EQ(PlayingCount("coin"), 2) << "one-shots overlap";
    // K ends the run here, which should be heard as exactly one death sound.
    PressKey(Key::K);
    Seconds(1.0f);
    EXPECT_EQ(heard->CountStarts("die"), 1);
    EXPECT_EQ(heard->CountStarts("coin"), 2);
    EXPECT_EQ(PlayingCount("music_game"), 1) << "the music goes on under the results";
}

TEST_F(AudioManagerTest, PauseTurnsOnlyTheMusicDownAndResumeLiftsIt) {
    StartLevel();
    PressKey(Key::Escape);
    ASSERT_TRUE(game->isPaused);
    EXPECT_EQ(Snapshot(AudioManager::kMusicMixer), kPause);
    Frames(60);  // the glide runs on real time while the game stands still
    // -8 dB is a gain of about 0.4, so the paused music is quieter and duller but still running.
    EXPECT_NEAR(Now("music_game").gain, Decibels::ToGain(-8.0f), 1e-3f);
    EXPECT_EQ(Now("music_game").lowPassCutoffHz, 600.0f);
    EXPECT_TRUE(StillPlays("music_game"));
    EXPECT_EQ(Snapshot(AudioManager::kSfxMixer), kNormal);

    PressKey(Key::Escape);
    ASSERT_FALSE(game->isPaused);
    EXPECT_EQ(Snapshot(AudioManager::kMusicMixer), kNormal);
    Frames(30);
    EXPECT_NEAR(Now("music_game").gain, 1.0f, 1e-4f);
    // A cutoff at or above this value means that the filter no longer takes anything away.
    EXPECT_GE(Now("music_game").lowPassCutoffHz, kNoLowPassHz);
}

TEST_F(AudioManagerTest, FreezeMutesMusicAndEffectsAndUnfreezeBringsBothBack) {
    struct Case {
        const char* name;
        bool pausedFirst;
    };
    for (const Case& c : {Case{"running", false}, Case{"paused", true}}) {
        SCOPED_TRACE(c.name);
        StartLevel();
        // Freezing on top of a pause checks that the mute overrides the pause and that the pause
        // is still there afterwards.
        if (c.pausedFirst) game->pauseGame();
        game->ShowCatalogue(CatalogueObjects::Cloud);
        for (const char* mixer :
             {AudioManager::kMusicMixer, AudioManager::kInvertMusicMixer, AudioManager::kSfxMixer})
            EXPECT_EQ(Snapshot(mixer), kMute) << mixer;
        Frames(60);
        EXPECT_LT(Now("music_game").gain, kSilent);
        // Started during the mute: the effect still gets a voice, but the mixer brings it down to
        // silence.
        audio().PlaySound("coin");
        EXPECT_LT(Now("coin").gain, kSilent);

        game->UnFreezeGame();
        // Unfreezing returns to the state before the freeze, so a paused game needs its own resume
        // before the music is back to normal.
        if (c.pausedFirst) {
            EXPECT_EQ(Snapshot(AudioManager::kMusicMixer), kPause) << "the pause stays";
            game->resumeGame();
        }
        EXPECT_EQ(Snapshot(AudioManager::kMusicMixer), kNormal);
        EXPECT_EQ(Snapshot(AudioManager::kSfxMixer), kNormal);
        Frames(30);
        audio().PlaySound("coin");
        EXPECT_NEAR(Now("coin").gain, 1.0f, 1e-4f);
        EXPECT_NEAR(Now("music_game").gain, 1.0f, 1e-4f);
    }
}

TEST_F(AudioManagerTest, InvertedModeFadesTheGameMusicForItsOwnLoopAndBack) {
    StartLevel();
    game->FreezeGame();  // a mute while the game music plays must not silence the invert music
    game->UnFreezeGame();
    audio().PlayInvertMusic();
    EXPECT_TRUE(audio().invertMusicPlaying());
    EXPECT_EQ(Snapshot(AudioManager::kMusicMixer), kFade);
    EXPECT_EQ(Snapshot(AudioManager::kInvertMusicMixer), kNormal);
    EXPECT_TRUE(StillPlays("music_invert"));
    EXPECT_TRUE(Now("music_invert").loop);
    Frames(90);
    EXPECT_LT(Now("music_game").gain, kSilent);
    EXPECT_NEAR(Now("music_invert").gain, 1.0f, 1e-4f);

    // Pausing acts on the loop now in use, so only the inverted mixer moves while the game music
    // keeps its fade.
    audio().PauseMusic();
    EXPECT_EQ(Snapshot(AudioManager::kInvertMusicMixer), kPause);
    EXPECT_EQ(Snapshot(AudioManager::kMusicMixer), kFade) << "the faded music stays faded";
    audio().ResumeMusic();
    EXPECT_EQ(Snapshot(AudioManager::kInvertMusicMixer), kNormal);

    // Going back ends the inverted loop's voice at once, while the game music rises again over the
    // following frames.
    audio().PlayGameMusic();
    EXPECT_FALSE(audio().invertMusicPlaying());
    EXPECT_FALSE(StillPlays("music_invert"));
    EXPECT_EQ(Snapshot(AudioManager::kMusicMixer), kNormal);
    Frames(60);
    EXPECT_NEAR(Now("music_game").gain, 1.0f, 1e-4f);
}

TEST_F(AudioManagerTest, ARestartAfterAMuteStartsWithMusicAndEffectsUp) {
    StartLevel();
    audio().MuteMusic();
    // Gives the mute time to settle, so the restart has to lift the mixers from silence and not
    // from halfway down.
    Frames(60);
    StartLevel();
    EXPECT_EQ(Snapshot(AudioManager::kMusicMixer), kNormal);
    EXPECT_EQ(Snapshot(AudioManager::kSfxMixer), kNormal);
    // No frames are run in between, so an effects mixer still gliding up from the mute would fail
    // the gain check.
    audio().PlaySound("coin");
    EXPECT_NEAR(Now("coin").gain, 1.0f, 1e-4f) << "effects are heard from the first frame";
    Frames(60);
    EXPECT_NEAR(Now("music_game").gain, 1.0f, 1e-4f);
}

TEST_F(AudioManagerTest, TheMusicDipsUnderAHitAndComesBack) {
    StartLevel();
    Seconds(1.5f);  // past the start's transition
    // The dip is measured against this level, not against an assumed gain of 1.
    const float full = Now("music_game").gain;
    ASSERT_GT(full, 0.5f);
    audio().PlaySound("footstep_1");
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Now("music_game").gain, full) << "a step is no cue";
    HitByBullet();
    Seconds(0.1f);
    // Turns the ratio into decibels: half the gain is about -6 dB, inside the allowed -3 to -8,
    // which spans ratios of roughly 0.71 to 0.40.
    const float dipDb = 20.0f * std::log10(Now("music_game").gain / full);
    EXPECT_LT(dipDb, -3.0f);
    EXPECT_GT(dipDb, -8.0f) << "a few dB, not a mute";
    EXPECT_EQ(Snapshot(AudioManager::kMusicMixer), kNormal) << "no snapshot moves";
    // Back after the hit's sound and the release, through the levels between.
    float lowest = 1.0f;
    bool between = false;
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        const float now = Now("music_game").gain / full;
        lowest = std::min(lowest, now);
        // Counts only a level clearly above the lowest so far and still short of full. After a dip
        // to 0.5, a reading of 0.7 qualifies, but a jump straight to 1.0 never does.
        between = between || (now > lowest + 0.05f && now < 0.95f);
    }
    EXPECT_TRUE(between) << "it comes back smoothly, not in one step";
    EXPECT_FLOAT_EQ(Now("music_game").gain, full);
}

TEST_F(AudioManagerTest, InTheTutorialPauseIsIgnoredAndTheMusicVolumeIsNotApplied) {
    // The same level as in the other tests; the flag is set once Build has created the
    // GameManager.
    World::RegisterScene("Tutorial", [](World& w) {
        LevelScene::Build(w);
        w.FindObjectOfType<GameManager>()->wiring.isTutorial = true;
    });
    Saved().SaveSettings(Section::Music, 0.5f);
    Saved().SaveSettings(Section::SFX, 0.25f);
    ASSERT_TRUE(world().LoadSceneNow("Tutorial"));
    Frames(2);
    auto* tutorial = world().FindObjectOfType<AudioManager>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(PlayingCount("music_game"), 1);
    // The stored 0.5 is left out for music, while the effect at the end does come out at its
    // stored 0.25.
    EXPECT_NEAR(Now("music_game").gain, 1.0f, 1e-4f);
    tutorial->PauseMusic();
    EXPECT_EQ(Snapshot(AudioManager::kMusicMixer), kNormal);
    // The state is checked along with the snapshot, so a pause that was recorded but not heard
    // would fail as well.
    EXPECT_EQ(tutorial->musicState(), AudioManager::MusicState::Playing);
    tutorial->PlaySound("coin");
    EXPECT_NEAR(Now("coin").gain, 0.25f, 1e-4f);
}

}  // namespace
}  // namespace skyrun::test
