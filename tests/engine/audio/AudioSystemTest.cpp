/*
 * Checks how an audio system picks, replaces and loses its output, and how the sound bank caches
 * clips and drops them at a scene change. The plain tests build a system or a bank of their own,
 * while the fixture tests run a whole app whose sound goes to a recorder. The driver choice and
 * the bank read environment variables and keep state for the whole process, so tests that set a
 * variable unset it again before the next one runs. A LogCapture is made ahead of the step that
 * logs, and its count shows that a problem was reported once.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioTestSupport.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/WavWriter.h"
#include "engine/platform/TempDir.h"

namespace skyrun::test {
namespace {

TEST(AudioSystemTest, NoDeviceGivesTheSilentOutputAndOneWarning) {
    LogCapture log;
    Log::SetQuiet(true);
    // Fails as a device would: a reason in the string and a null pointer. The reason has to reach
    // the log, since the count below searches for its words.
    auto backend = AudioSystem::OpenBackend(AudioDriver::Auto, [](std::string& error) {
        error = "no output device could be opened";
        return std::unique_ptr<IAudioBackend>();
    });
    Log::SetQuiet(false);
    ASSERT_NE(backend, nullptr);
    EXPECT_STREQ(backend->name(), "null");
    EXPECT_EQ(log.CountWarnings("no output device"), 1);
    // The silent output still keeps time, so the game's checks of is-playing hold.
    AudioSystem system(std::move(backend));
    const VoiceId voice = system.StartVoice(TestClip("x", 0.1f), {});
    EXPECT_EQ(system.State(voice), VoiceState::Playing);
    // The clip lasts 0.1 s, so one step of 0.11 s carries the voice just past its end.
    system.Update(0.11f);
    EXPECT_EQ(system.State(voice), VoiceState::Stopped);
}

TEST(AudioSystemTest, NullDriverOpensNoDeviceAndDoesNotWarn) {
    LogCapture log;
    Log::SetQuiet(true);
    // The opener returns null, so a silent output alone would not show whether it had been tried
    // first. The flag does.
    bool asked = false;
    auto backend = AudioSystem::OpenBackend(AudioDriver::Null, [&](std::string&) {
        asked = true;
        return std::unique_ptr<IAudioBackend>();
    });
    Log::SetQuiet(false);
    EXPECT_STREQ(backend->name(), "null");
    EXPECT_FALSE(asked);
    EXPECT_EQ(log.CountWarnings(), 0);
}

TEST(AudioSystemTest, EnvironmentVariableForcesTheNullDriver) {
    // Read before the variable is set, because the variable wins over the stored preference. This
    // value is stored again at the end.
    const AudioDriver before = AudioSystem::driverPreference();
    setenv("SKYRUN_AUDIO", "null", 1);
    EXPECT_EQ(AudioSystem::driverPreference(), AudioDriver::Null);
    setenv("SKYRUN_AUDIO", "openal", 1);
    EXPECT_EQ(AudioSystem::driverPreference(), AudioDriver::OpenAL);
    // With the variable still at openal, the preference stored next would not show.
    unsetenv("SKYRUN_AUDIO");
    AudioSystem::SetDriverPreference(AudioDriver::Null);
    EXPECT_EQ(AudioSystem::driverPreference(), AudioDriver::Null);
    AudioSystem::SetDriverPreference(before);
}

TEST(AudioSystemTest, CurrentIsTheNewestLiveSystem) {
    AudioSystem outer(std::make_unique<NullAudioBackend>());
    {
        AudioSystem inner(std::make_unique<NullAudioBackend>());
        EXPECT_EQ(AudioSystem::Current(), &inner);
    }
    EXPECT_EQ(AudioSystem::Current(), &outer);
}

// An output whose device can be pulled out.
class LosableBackend : public NullAudioBackend {
public:
    // The flag belongs to the test, since the system owns this output once it is built. It must
    // outlive the output, so the test declares it before the system.
    explicit LosableBackend(bool* gone) : gone_(gone) {}
    const char* name() const override { return "losable"; }
    bool lost() const override { return *gone_; }

private:
    bool* gone_;
};

TEST(AudioSystemTest, LostDeviceSwitchesToSilenceAndSoundsKeepPlaying) {
    bool gone = false;
    AudioSystem system(std::make_unique<LosableBackend>(&gone));
    const VoiceId loop = system.StartVoice(TestClip("music", 1.0f), {.loop = true});
    system.Update(0.1f);
    LogCapture log;
    Log::SetQuiet(true);
    gone = true;
    // Two updates after the loss, so a system that reported it on every update would fail the
    // count of 1.
    system.Update(0.1f);
    system.Update(0.1f);
    Log::SetQuiet(false);
    EXPECT_STREQ(system.backend().name(), "null");
    EXPECT_EQ(log.CountWarnings("was lost"), 1);
    EXPECT_EQ(system.State(loop), VoiceState::Playing);
    // Two seconds are longer than the 1 s clip, so the voice is still playing only if its loop
    // setting went over to the silent output.
    system.Update(2.0f);
    EXPECT_EQ(system.State(loop), VoiceState::Playing);
}

class AudioSystemFixture : public AudioFixture {};

TEST_F(AudioSystemFixture, SwappingTheOutputEndsEveryVoice) {
    AudioSource* source = MakeSource({.clip = TestClip("song", 5.0f), .playOnAwake = true});
    EXPECT_TRUE(source->isPlaying());
    // The fixture's recorder pointer refers to the output replaced here, so nothing after this
    // line may use it.
    app.audio().UseBackend(std::make_unique<NullAudioBackend>());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(app.audio().voiceCount(), 0);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

TEST(SoundBankTest, LoadsGeneratedSoundsByNameOnceAndNumberedSets) {
    TempDir dir;
    std::filesystem::create_directories(dir / "sound");
    const std::vector<std::int16_t> samples(100, 500);
    // The gap at 3 is deliberate: a numbered set ends at the first missing number, so reveal_4 is
    // not counted and the size is 2.
    for (const char* name : {"coin", "reveal_1", "reveal_2", "reveal_4"})
        WavWriter::Write(dir / "sound" / (std::string(name) + ".wav"), samples, 1, 44100);
    setenv("SKYRUN_GENERATED", dir.Path().c_str(), 1);
    // Cleared after the folder is set, so that no clip cached from another folder can answer the
    // calls below.
    SoundBank::Clear();
    const AudioClipPtr coin = SoundBank::Get("coin");
    EXPECT_TRUE(coin->loaded());
    // Compares pointers: the second call has to return the same clip object, not an equal copy.
    EXPECT_EQ(SoundBank::Get("coin"), coin);
    EXPECT_EQ(SoundBank::Numbered("reveal").size(), 2u);
    LogCapture log;
    Log::SetQuiet(true);
    EXPECT_FALSE(SoundBank::Get("missing")->loaded());
    EXPECT_FALSE(SoundBank::Get("missing")->loaded());
    Log::SetQuiet(false);
    EXPECT_EQ(log.CountWarnings("missing.wav"), 1);
    unsetenv("SKYRUN_GENERATED");
    SoundBank::Clear();
}

// Sound files in a generated folder of their own, with the bank reading from there.
class SoundBankFixture : public AudioFixture {
protected:
    // The dir member is already built when this body runs, although it is declared further down.
    SoundBankFixture() {
        std::filesystem::create_directories(dir / "sound");
        setenv("SKYRUN_GENERATED", dir.Path().c_str(), 1);
        SoundBank::Clear();
    }
    // This body runs before the members and the base are destroyed, so the bank lets go of its
    // clips while the folder and the app still exist.
    ~SoundBankFixture() override {
        SoundBank::Clear();
        unsetenv("SKYRUN_GENERATED");
    }
    // At 1000 Hz the frame count is also the length in milliseconds: 500 frames are 0.5 s.
    void WriteSound(const std::string& name, int frames) {
        WavWriter::Write(dir / "sound" / (name + ".wav"), std::vector<std::int16_t>(frames, 500),
                         1, 1000);
    }

    TempDir dir;
};

TEST_F(SoundBankFixture, SilentOutputHoldsNoSamplesAndPlaysTheClipForItsLength) {
    WriteSound("song", 500);
    AudioSource* source = MakeSource({.clip = SoundBank::Get("song"), .playOnAwake = true});
    EXPECT_EQ(SoundBank::heldBytes(), 0u);
    // The clip lasts 0.5 s, so these checks need a frame time from 0.0125 s up to just under 0.025
    // s: 20 frames must fall short of the end and 40 must reach it.
    Frames(20);
    EXPECT_TRUE(source->isPlaying());
    Frames(20);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_NE(recorder->Last("song"), nullptr);
    EXPECT_TRUE(recorder->Last("song")->ended);
}

TEST_F(SoundBankFixture, ASceneChangeForgetsOnlyTheClipsNothingUsesAnyMore) {
    for (const char* name : {"left", "asked_again", "kept_by_caller", "playing"})
        WriteSound(name, 5000);
    // The first four results are dropped at once, so after this scene only the bank holds those
    // clips. The fifth clip is in use by a speaker that survives the change.
    World::RegisterScene("Sound Bank First", [](World& w) {
        for (const char* name : {"left", "asked_again", "kept_by_caller", "missing"})
            SoundBank::Get(name);
        GameObject* speaker = w.CreateObject("persistent speaker");
        w.MarkPersistent(*speaker);
        speaker->AddComponent<AudioSource>(
            AudioSourceDef{.clip = SoundBank::Get("playing"), .loop = true, .playOnAwake = true});
    });
    World::RegisterScene("Sound Bank Second", [](World&) { SoundBank::Get("asked_again"); });
    LogCapture log;
    ASSERT_TRUE(world().LoadSceneNow("Sound Bank First"));
    Frames(1);
    // Weak pointers watch the clips without counting as users. The strong one for kept_by_caller
    // is the use under test.
    const std::weak_ptr<const AudioClip> left = SoundBank::Get("left");
    const std::weak_ptr<const AudioClip> askedAgain = SoundBank::Get("asked_again");
    const std::weak_ptr<const AudioClip> playing = SoundBank::Get("playing");
    const AudioClipPtr keptByCaller = SoundBank::Get("kept_by_caller");
    // Four clips with files, plus the one that answers for the missing file.
    EXPECT_EQ(SoundBank::clipCount(), 5);

    ASSERT_TRUE(world().LoadSceneNow("Sound Bank Second"));
    Frames(1);
    EXPECT_TRUE(left.expired());
    // Had the clip been dropped and loaded anew, lock() would give null and the comparison would
    // fail.
    EXPECT_EQ(SoundBank::Get("asked_again"), askedAgain.lock());
    EXPECT_EQ(SoundBank::Get("kept_by_caller"), keptByCaller);
    EXPECT_EQ(SoundBank::Get("playing"), playing.lock());
    // One start that has not ended means the scene change neither cut off nor restarted the
    // speaker.
    EXPECT_EQ(recorder->CountStarts("playing"), 1);
    EXPECT_FALSE(recorder->Last("playing")->ended);
    // The stand-in stays, so a missing file is still reported once.
    EXPECT_FALSE(SoundBank::Get("missing")->loaded());
    EXPECT_EQ(log.CountWarnings("missing.wav"), 1);
    EXPECT_TRUE(log.Contains("kB of samples in memory"));
    // A clip forgotten comes back whole when a scene asks for it again.
    EXPECT_EQ(SoundBank::Get("left")->frames(), 5000);
}

}  // namespace
}  // namespace skyrun::test
