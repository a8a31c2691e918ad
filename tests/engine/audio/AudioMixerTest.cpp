/*
 * Exercises the audio mixer from its description to the gain and filter that reach a playing
 * voice. Most tests use a small mixer in which Drums feeds Music and Music feeds Master, move it
 * on with Frames at 60 frames a second, and compare levels with values worked out from the elapsed
 * time. Others load the game's own mixer files or feed broken descriptions to the loader and count
 * the warnings. The ducking tests build a second mixer and add it to the app's audio system before
 * they run frames.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioMixerLoader.h"
#include "engine/audio/Decibels.h"

namespace skyrun::test {
namespace {

AudioMixerDef TwoGroupMixer() {
    AudioMixerDef def;
    def.name = "Test";
    def.groups = {{"Music", "Master"}, {"Drums", "Music"}};
    // Despite its name, "Music Master Volume" sets the Master group, so it acts on Drums and Music
    // alike.
    def.exposedVolumes = {{"Music Master Volume", "Master"}, {"Drum Volume", "Drums"}};
    def.snapshots = {
        {"Normal Snapshot", {}},
        {"LowPass Snapshot", {{"Music", {-6.0f, 500.0f}}}},
        {"Mute Snapshot", {{"Master", {-80.0f, kNoLowPassHz}}}},
    };
    return def;
}

class AudioMixerTest : public AudioFixture {
protected:
    AudioMixerTest() : mixer(AudioMixer::Create(TwoGroupMixer())) { app.audio().AddMixer(mixer); }
    // The time scale is global, and some tests set it to zero; without this the next test would
    // start paused.
    ~AudioMixerTest() override { Time::SetTimeScale(1.0f); }

    std::shared_ptr<AudioMixer> mixer;
};

TEST_F(AudioMixerTest, TransitionReachesItsTargetInRealTimeWhileTheGameIsPaused) {
    Time::SetTimeScale(0.0f);
    ASSERT_TRUE(mixer->TransitionTo("LowPass Snapshot", 0.34f));
    const int music = mixer->FindGroup("Music").index();
    Frames(10);  // 1/6 s: about half-way
    // 10 frames are 0.167 s of the 0.34 s, so the level should be about -2.94 dB.
    EXPECT_NEAR(mixer->GroupSettings(music).levelDb, -6.0f * (10.0f / 60.0f) / 0.34f, 0.05f);
    EXPECT_TRUE(mixer->transitioning());
    // 21 frames make 0.35 s, just past the end. The settings must then equal the snapshot exactly,
    // with no rounding left over from the glide.
    Frames(11);
    EXPECT_FALSE(mixer->transitioning());
    EXPECT_EQ(mixer->GroupSettings(music), (AudioGroupSettings{-6.0f, 500.0f}));
}

TEST_F(AudioMixerTest, CutoffGlidesEvenlyInOctaves) {
    mixer->TransitionTo("LowPass Snapshot", 1.0f);
    Frames(30);
    // Half-way in octaves is the geometric mean of the two ends: a glide from 2000 to 500 Hz would
    // pass 1000 Hz there, not 1250 Hz.
    const float halfWay = std::sqrt(kNoLowPassHz * 500.0f);
    EXPECT_NEAR(mixer->GroupSettings(mixer->FindGroup("Music").index()).cutoffHz, halfWay, 20.0f);
}

TEST_F(AudioMixerTest, NewTransitionStartsFromWhereTheLastOneGot) {
    mixer->TransitionTo("Mute Snapshot", 1.0f);
    Frames(30);
    // Index 0 is the Master group, which the mute snapshot takes to -80 dB; half of the second
    // gives -40 dB.
    EXPECT_NEAR(mixer->GroupSettings(0).levelDb, -40.0f, 0.5f);
    mixer->TransitionTo("Normal Snapshot", 0.5f);
    // No frame has passed since the new transition began, so the level must not have jumped.
    EXPECT_NEAR(mixer->GroupSettings(0).levelDb, -40.0f, 0.5f);
    // 15 frames are half of the 0.5 s, hence half of the remaining 40 dB. The 16 after them end
    // one frame past the transition.
    Frames(15);
    EXPECT_NEAR(mixer->GroupSettings(0).levelDb, -20.0f, 0.5f);
    Frames(16);
    EXPECT_EQ(mixer->GroupSettings(0).levelDb, 0.0f);
}

TEST_F(AudioMixerTest, ZeroSecondsSwitchesAtOnceAndUnknownSnapshotWarns) {
    mixer->TransitionTo("Mute Snapshot", 0.0f);
    EXPECT_EQ(mixer->GroupSettings(0).levelDb, -80.0f);
    LogCapture log;
    EXPECT_FALSE(mixer->TransitionTo("Party Snapshot", 1.0f));
    EXPECT_EQ(log.CountWarnings("Party Snapshot"), 1);
    // The refused request leaves the earlier target in place.
    EXPECT_EQ(mixer->targetSnapshot(), "Mute Snapshot");
}

TEST_F(AudioMixerTest, ExposedVolumeIsClampedToTheFloorAndUnknownNamesAreRefused) {
    float value = 1.0f;
    // FromVolume(0.5) is 40 * log10(0.5), about -12.04 dB.
    ASSERT_TRUE(mixer->SetFloat("Music Master Volume", Decibels::FromVolume(0.5f)));
    ASSERT_TRUE(mixer->GetFloat("Music Master Volume", value));
    EXPECT_NEAR(value, -12.04f, 0.01f);
    // What the settings screen sends after six decreases from full volume.
    mixer->SetFloat("Music Master Volume", 40.0f * std::log10(3.3e-7f));
    // The value sent is about -259 dB, and reading it back gives the floor of -80 dB.
    mixer->GetFloat("Music Master Volume", value);
    EXPECT_EQ(value, -80.0f);
    LogCapture log;
    EXPECT_FALSE(mixer->SetFloat("Musik Master Volume", 0.0f));
    EXPECT_FALSE(mixer->GetFloat("Musik Master Volume", value));
    // Setting and getting the same unknown name give one warning between them, not one each.
    EXPECT_EQ(log.CountWarnings("Musik Master Volume"), 1);
}

TEST_F(AudioMixerTest, GroupGainCombinesSnapshotsAndExposedVolumesUpToTheMaster) {
    const AudioMixerGroup drums = mixer->FindGroup("Drums");
    mixer->SetFloat("Music Master Volume", -6.0206f);
    mixer->SetFloat("Drum Volume", -6.0206f);
    // -6.0206 dB is a gain of 0.5. Drums has its own half and Master's half, which multiply to
    // 0.25.
    EXPECT_NEAR(drums.gain(), 0.25f, 1e-3);
    mixer->TransitionTo("LowPass Snapshot", 0.0f);  // the parent group: -6 dB and 500 Hz
    // Music lies between Drums and Master, so its -6 dB halves the gain once more, to about 0.125.
    EXPECT_NEAR(drums.gain(), 0.125f, 1e-3);
    EXPECT_FLOAT_EQ(drums.cutoffHz(), 500.0f);
    // The filter passes down from Music to Drums but does not reach up to Master.
    EXPECT_FLOAT_EQ(mixer->master().cutoffHz(), kNoLowPassHz);
}

TEST_F(AudioMixerTest, MuteSnapshotSilencesASourcesVoiceAfterItsTransition) {
    // With the game paused, the fade below has to run on real time.
    Time::SetTimeScale(0.0f);
    AudioSource* source = MakeSource({.clip = TestClip("music", 30.0f), .loop = true});
    source->SetOutputAudioMixerGroup(mixer->FindGroup("Music"));
    source->Play();
    EXPECT_FLOAT_EQ(recorder->Last("music")->current.gain, 1.0f);
    mixer->FindSnapshot("Mute Snapshot")->TransitionTo(1.0f);
    Frames(30);
    const float halfWay = recorder->Last("music")->current.gain;
    EXPECT_GT(halfWay, 0.0f);
    // Half-way the master is at -40 dB, a gain of 0.01: quiet but not yet silent.
    EXPECT_LT(halfWay, 0.02f);
    Frames(31);
    // The floor of -80 dB counts as full silence, so the gain is exactly zero and not 0.0001. The
    // source keeps playing unheard.
    EXPECT_EQ(recorder->Last("music")->current.gain, 0.0f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioMixerTest, LowPassSnapshotReachesTheVoiceFilter) {
    AudioSource* source = MakeSource({.clip = TestClip("menu", 30.0f)});
    source->SetOutputAudioMixerGroup(mixer->FindGroup("Drums"));
    source->Play();
    mixer->TransitionTo("LowPass Snapshot", 0.34f);
    // 0.35 s, just past the transition. The cutoff is set on Music, so the voice on Drums gets it
    // through the parent group.
    Frames(21);
    EXPECT_FLOAT_EQ(recorder->Last("menu")->current.lowPassCutoffHz, 500.0f);
}

TEST_F(AudioMixerTest, TheGamesMixerFilesHaveTheExposedVolumesAndFiveSnapshots) {
    LogCapture log;
    for (const char* name : {"Music", "SFX", "GameMusic", "InvertMusic", "GameSFX"}) {
        const auto loaded = app.audio().Mixer(name);
        for (const char* snapshot : {"Normal Snapshot", "LowPass Snapshot", "Mute Snapshot",
                                     "Pause Snapshot", "Fade Snapshot"})
            EXPECT_NE(loaded->FindSnapshot(snapshot), nullptr) << name << ": " << snapshot;
        EXPECT_EQ(loaded->targetSnapshot(), "Normal Snapshot");
    }
    float value = 0.0f;
    EXPECT_TRUE(app.audio().Mixer("Music")->GetFloat("Music Master Volume", value));
    EXPECT_TRUE(app.audio().Mixer("SFX")->GetFloat("SFX Master Volume", value));
    // Asking twice for a name returns the same mixer, so a volume set through one lookup is seen
    // through the next.
    EXPECT_EQ(app.audio().Mixer("Music"), app.audio().Mixer("Music"));
    EXPECT_EQ(log.CountWarnings(), 0);
}

TEST_F(AudioMixerTest, BadMixerFileWarnsWithThePlaceAndGivesTheStandardMixer) {
    // `where` is text the warning must contain, mostly the path to the bad entry with indices from
    // zero: ducking.cues[1] is the 4 in ["hit", 4].
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"snapshots\": {\"Mute Snapshot\": {\"Master\": {\"level\": \"loud\"}}}}",
         "snapshots.Mute Snapshot.Master.level"},
        {"{\"groups\": [{\"parent\": \"Master\"}]}", "groups[0]"},
        {"{\"exposed\": {\"Volume\": 3}}", "exposed.Volume"},
        {"{\"ducking\": {\"cues\": [\"hit\", 4]}}", "ducking.cues[1]"},
        {"{\"ducking\": {\"cues\": [\"hit\"], \"depth\": 6}}", "'ducking'"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(AudioMixerLoader::Parse(c.text, "Broken", "broken.json")) << c.text;
        EXPECT_EQ(log.CountWarnings(c.where), 1) << c.text;
    }
    LogCapture log;
    // An absent file still gives a usable mixer, named after the file without its folder and
    // extension.
    const AudioMixerDef fallback = AudioMixerLoader::LoadOrStandard("no/such/Absent.json");
    EXPECT_EQ(fallback.name, "Absent");
    EXPECT_EQ(fallback.snapshots.size(), 5u);
    EXPECT_EQ(log.CountWarnings("Absent.json"), 1);
}

TEST_F(AudioMixerTest, UnknownGroupsInADescriptionAreSkippedWithAWarning) {
    AudioMixerDef def = TwoGroupMixer();
    def.groups.push_back({"Voices", "Choir"});
    def.snapshots.push_back({"Odd Snapshot", {{"Nowhere", {-3.0f, 100.0f}}}});
    LogCapture log;
    const auto built = AudioMixer::Create(def);
    // Master, Music and Drums are counted; Voices is dropped because its parent does not exist.
    // Master is there without being listed in the description.
    EXPECT_EQ(built->groupCount(), 3);
    // The snapshot itself survives, although its only entry names an unknown group and is skipped.
    EXPECT_NE(built->FindSnapshot("Odd Snapshot"), nullptr);
    EXPECT_EQ(log.CountWarnings("Choir"), 1);
    EXPECT_EQ(log.CountWarnings("Nowhere"), 1);
}

// A mixer that dips 6 dB under "hit" and "boom", over 0.1 s down and 0.5 s back.
AudioMixerDef DuckingMixer() {
    AudioMixerDef def = TwoGroupMixer();
    def.ducking = {{"hit", "boom"}, -6.0f, 0.1f, 0.5f};
    return def;
}

TEST_F(AudioMixerTest, DuckingDipsUnderACueForItsLengthAndComesBackSmoothly) {
    const auto ducked = AudioMixer::Create(DuckingMixer());
    app.audio().AddMixer(ducked);
    EXPECT_FALSE(ducked->Cue("coin", 1.0f)) << "not a cue";
    EXPECT_TRUE(ducked->Cue("hit", 0.5f));
    Frames(3);  // 0.05 s: half-way down
    EXPECT_NEAR(ducked->duckingDb(), -3.0f, 0.1f);
    Frames(12);  // 0.25 s in: down and held
    EXPECT_FLOAT_EQ(ducked->duckingDb(), -6.0f);
    EXPECT_NEAR(ducked->EffectiveGain(0), Decibels::ToGain(-6.0f), 1e-4f);
    // A longer cue while the first plays holds the dip until it ends.
    EXPECT_TRUE(ducked->Cue("boom", 0.75f));
    // At 0.75 s the first cue has been over since 0.5 s, while the second runs from 0.25 s to 1.0
    // s.
    Frames(30);  // 0.75 s in: the first cue is over, the second is not
    EXPECT_FLOAT_EQ(ducked->duckingDb(), -6.0f);
    // 75 frames are 1.25 s, half of the 0.5 s recovery that began at 1.0 s.
    Frames(30);  // 0.25 s after the second ended: half-way back
    EXPECT_NEAR(ducked->duckingDb(), -3.0f, 0.3f);
    // 93 frames are 1.55 s, past the end of the recovery at 1.5 s, so the dip must be exactly
    // gone.
    Frames(18);
    EXPECT_EQ(ducked->duckingDb(), 0.0f);
}

TEST_F(AudioMixerTest, DuckingLeavesSnapshotsAndExposedVolumesAsTheyAre) {
    const auto ducked = AudioMixer::Create(DuckingMixer());
    app.audio().AddMixer(ducked);
    ducked->SetFloat("Music Master Volume", -12.0f);
    ducked->TransitionTo("LowPass Snapshot", 0.0f);
    const int music = ducked->FindGroup("Music").index();
    ducked->Cue("hit", 1.0f);
    // A third of a second is past the 0.1 s descent and well within the cue's second, so the dip
    // is at its full depth.
    Frames(20);
    EXPECT_EQ(ducked->targetSnapshot(), "LowPass Snapshot");
    EXPECT_EQ(ducked->GroupSettings(music), (AudioGroupSettings{-6.0f, 500.0f}));
    float volume = 0.0f;
    ASSERT_TRUE(ducked->GetFloat("Music Master Volume", volume));
    EXPECT_EQ(volume, -12.0f);
    // The dip is on top of both.
    EXPECT_NEAR(ducked->EffectiveGain(music), Decibels::ToGain(-12.0f - 6.0f - 6.0f), 1e-4f);
}

TEST_F(AudioMixerTest, AClipStartingAnywhereCuesTheMixersThatDuckUnderIt) {
    const auto ducked = AudioMixer::Create(DuckingMixer());
    app.audio().AddMixer(ducked);
    AudioSource* music =
        MakeSource({.clip = TestClip("music", 5.0f), .loop = true, .output = ducked->master()});
    music->Play();
    // This source is given no mixer group, which shows that the clip's name alone triggers the
    // dip, wherever it plays.
    AudioSource* effects = MakeSource();
    effects->PlayOneShot(TestClip("hit", 0.3f));
    // 0.2 s lies after the descent and before the 0.3 s clip ends.
    Frames(12);
    EXPECT_NEAR(recorder->Last("music")->current.gain, Decibels::ToGain(-6.0f), 1e-3f);
    // By 1.2 s the recovery, over at about 0.8 s, has brought the music back to full gain.
    Frames(60);
    EXPECT_FLOAT_EQ(recorder->Last("music")->current.gain, 1.0f);
    // The game's music mixers duck under the run's important cues, and only there.
    AudioSystem& system = app.audio();
    for (const char* name : {"GameMusic", "InvertMusic"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(system.Mixer(name)->Cue("hit", 0.2f));
        EXPECT_FALSE(system.Mixer(name)->Cue("footstep_1", 0.2f));
    }
    EXPECT_FALSE(system.Mixer("Music")->Cue("hit", 0.2f)) << "the menus' music does not duck";
}

}  // namespace
}  // namespace skyrun::test
