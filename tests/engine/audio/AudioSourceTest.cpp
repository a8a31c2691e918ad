/*
 * Checks what an audio source starts, changes and ends, by looking at the voices a recorder has
 * noted. A source plays its own clip on one voice and gives each one-shot another, so the tests
 * compare voice counts, start counts and the gain or pitch that reached a voice. Clip lengths are
 * set against frame counts at 60 per second to decide what should still be heard.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"

namespace skyrun::test {
namespace {

class AudioSourceTest : public AudioFixture {};

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheSourceClip) {
    AudioSource* source = MakeSource({.clip = TestClip("music", 10.0f), .loop = true});
    source->Play();
    const AudioClipPtr coin = TestClip("coin", 0.5f);
    source->PlayOneShot(coin);
    Frames(6);
    source->PlayOneShot(coin);
    source->PlayOneShot(TestClip("hit", 0.2f));
    // The music, two coins and the hit each have a voice of their own.
    EXPECT_EQ(source->playingVoices(), 4);
    EXPECT_EQ(recorder->Playing().size(), 4u);
    EXPECT_EQ(recorder->CountStarts("coin"), 2);
    // The first coin ends on its own after half a second; the rest play on.
    Frames(25);
    // The first coin has had 31 frames, 0.517 s, and is over. The second has had 25, 0.417 s, and
    // still sounds. The 0.2 s hit ended long before, which leaves the second coin and the music.
    EXPECT_EQ(source->playingVoices(), 2);
    EXPECT_TRUE(recorder->Last("music") && !recorder->Last("music")->ended);
}

TEST_F(AudioSourceTest, PlayRestartsTheClipButLeavesOneShotsPlaying) {
    AudioSource* source = MakeSource({.clip = TestClip("loop", 2.0f), .loop = true});
    source->Play();
    source->PlayOneShot(TestClip("shot", 1.0f));
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    source->Play();
    EXPECT_NEAR(source->time(), 0.0f, 1e-6);
    // A restart is a new start for the recorder, but the old voice is replaced: the count below
    // stays at two, the loop and the one-shot.
    EXPECT_EQ(recorder->CountStarts("loop"), 2);
    EXPECT_EQ(source->playingVoices(), 2);
}

TEST_F(AudioSourceTest, PitchChangeReachesThePlayingVoiceAndItsSpeed) {
    AudioSource* source = MakeSource({.clip = TestClip("machine", 1.0f), .pitch = 1.35f});
    source->Play();
    EXPECT_FLOAT_EQ(recorder->Last("machine")->started.pitch, 1.35f);
    source->SetPitch(2.0f);
    EXPECT_FLOAT_EQ(recorder->Last("machine")->current.pitch, 2.0f);
    // A one-second clip at double speed is over after half a second.
    Frames(28);
    // 28 frames at double speed play 0.933 s of the clip, and four more bring it to 1.067 s, past
    // its end.
    EXPECT_TRUE(source->isPlaying());
    Frames(4);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeScalesOneShotsAndIsClamped) {
    AudioSource* source = MakeSource({.volume = 0.5f});
    source->PlayOneShot(TestClip("click", 1.0f), 0.5f);
    // Source volume times shot volume: 0.5 x 0.5.
    EXPECT_FLOAT_EQ(recorder->Last("click")->started.gain, 0.25f);
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    // The voice already playing follows the source, now clamped to 1, while keeping its own scale
    // of 0.5.
    EXPECT_FLOAT_EQ(recorder->Last("click")->current.gain, 0.5f);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndStopEndsEverything) {
    AudioSource* source = MakeSource({.clip = TestClip("wind", 0.25f), .loop = true});
    source->Play();
    source->PlayOneShot(TestClip("bang", 5.0f));
    // One second is four rounds of the 0.25 s loop, while the five-second one-shot is still
    // running.
    Frames(60);
    EXPECT_EQ(source->playingVoices(), 2);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(recorder->Playing().empty());
}

TEST_F(AudioSourceTest, PausedSourceIsNotPlayingAndResumesWhereItWas) {
    AudioSource* source = MakeSource({.clip = TestClip("song", 3.0f)});
    source->Play();
    Frames(30);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // A second spent paused must not count, so the time afterwards is still the 0.5 s reached
    // before.
    Frames(60);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheObjectStopsItsSoundsAndEnablingReplays) {
    // Both sources start by themselves through playOnAwake, so no Play call is needed before the
    // first check.
    AudioSource* first = MakeSource({.clip = TestClip("a", 5.0f), .playOnAwake = true});
    AudioSource* second = MakeSource({.clip = TestClip("b", 5.0f), .playOnAwake = true});
    EXPECT_EQ(recorder->Playing().size(), 2u);
    first->gameObject().SetActive(false);
    EXPECT_TRUE(recorder->Last("a")->ended);
    first->gameObject().SetActive(true);
    // Switching the object on again starts the clip anew instead of resuming the ended voice.
    EXPECT_EQ(recorder->CountStarts("a"), 2);
    world().Destroy(&second->gameObject());
    // A frame runs after Destroy before the result is checked. From then on only the recorder is
    // asked, not the destroyed source.
    Frames(1);
    EXPECT_TRUE(recorder->Last("b")->ended);
}

TEST_F(AudioSourceTest, SoundsGoOnWhileTheGameIsPaused) {
    AudioSource* source = MakeSource({.clip = TestClip("jingle", 0.5f)});
    Time::SetTimeScale(0.0f);
    source->Play();
    // 40 frames are 0.667 s of real time, so the half-second clip ends although game time stands
    // still.
    Frames(40);
    EXPECT_FALSE(source->isPlaying());
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, NoClipPlaysNothing) {
    AudioSource* source = MakeSource();
    source->Play();
    // A null clip is accepted and ignored, like a Play call on a source without a clip, and no
    // voice is created for either.
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(recorder->voices().empty());
}

}  // namespace
}  // namespace skyrun::test
