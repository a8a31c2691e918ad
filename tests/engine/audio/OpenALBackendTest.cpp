#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/audio/WavWriter.h"
#include "engine/platform/TempDir.h"

namespace skyrun::test {
namespace {

constexpr int kRate = 44100;

AudioClipPtr Sine(float hertz, float seconds, float amplitude = 0.4f) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(
            32767.0f * amplitude *
            std::sin(2.0f * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / kRate));
    return AudioClip::FromSamples("sine", std::move(samples), 1, kRate);
}

double Rms(const std::vector<std::int16_t>& stereo) {
    double sum = 0.0;
    for (std::size_t i = 0; i < stereo.size(); i += 2) sum += double(stereo[i]) * stereo[i];
    return stereo.empty() ? 0.0 : std::sqrt(sum / double(stereo.size() / 2)) / 32768.0;
}

// The real OpenAL Soft path on a loopback device, which mixes into memory: no hardware needed.
class OpenALBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto device = OpenALDevice::OpenLoopback(kRate, error);
        if (!device) GTEST_SKIP() << error;
        device_ = device.get();
        system_ = std::make_unique<AudioSystem>(std::make_unique<OpenALBackend>(std::move(device)));
    }

    // Lets the system push this frame's settings, then mixes `seconds` of output.
    std::vector<std::int16_t> Render(float seconds) {
        system_->Update(seconds);
        return device_->Render(static_cast<int>(seconds * kRate));
    }

    OpenALDevice* device_ = nullptr;
    std::unique_ptr<AudioSystem> system_;
};

TEST_F(OpenALBackendTest, VolumeScalesTheOutputLevel) {
    const AudioClipPtr tone = Sine(440.0f, 2.0f);
    const VoiceId voice = system_->StartVoice(tone, {.volume = 1.0f});
    Render(0.05f);  // past the start-up ramp
    const double full = Rms(Render(0.2f));
    EXPECT_GT(full, 0.1);
    EXPECT_LT(full, 0.5);
    system_->SetVoice(voice, {.volume = 0.5f});
    Render(0.05f);
    EXPECT_NEAR(Rms(Render(0.2f)) / full, 0.5, 0.03);
}

TEST_F(OpenALBackendTest, OneShotsOfTheSameClipAddUp) {
    const AudioClipPtr tone = Sine(440.0f, 1.0f, 0.2f);
    const VoiceId first = system_->StartVoice(tone, {});
    const double one = Rms(Render(0.3f));
    system_->StopVoice(first);
    Render(0.05f);
    system_->StartVoice(tone, {});
    system_->StartVoice(tone, {});
    EXPECT_NEAR(Rms(Render(0.3f)) / one, 2.0, 0.1);
}

TEST_F(OpenALBackendTest, LowPassGroupTakesTheTopOffAHighTone) {
    AudioMixerDef def = AudioMixerDef::Standard("Test");
    const auto mixer = AudioMixer::Create(def);
    const AudioClipPtr hiss = Sine(9000.0f, 2.0f);
    system_->StartVoice(hiss, {.output = mixer->master()});
    Render(0.05f);
    const double open = Rms(Render(0.2f));
    mixer->TransitionTo("LowPass Snapshot", 0.0f);
    Render(0.05f);
    const double filtered = Rms(Render(0.2f));
    EXPECT_GT(open, 0.1);
    EXPECT_LT(filtered, open * 0.3);
}

TEST_F(OpenALBackendTest, PitchShortensTheClipAndMuteSilencesIt) {
    const auto mixer = AudioMixer::Create(AudioMixerDef::Standard("Test"));
    const VoiceId fast = system_->StartVoice(Sine(440.0f, 0.5f), {.pitch = 2.0f});
    Render(0.2f);
    EXPECT_EQ(system_->State(fast), VoiceState::Playing);
    Render(0.1f);
    system_->Update(0.0f);
    EXPECT_EQ(system_->State(fast), VoiceState::Stopped);

    const VoiceId muted =
        system_->StartVoice(Sine(440.0f, 5.0f), {.loop = true, .output = mixer->master()});
    mixer->TransitionTo("Mute Snapshot", 0.0f);
    Render(0.05f);
    EXPECT_LT(Rms(Render(0.2f)), 1e-4);
    EXPECT_EQ(system_->State(muted), VoiceState::Playing);
}

TEST_F(OpenALBackendTest, AClipFromAFileIsHeldOnlyByTheOutputAndStillPlays) {
    TempDir dir;
    const AudioClipPtr sine = Sine(440.0f, 1.0f);
    ASSERT_TRUE(WavWriter::Write(dir / "tone.wav", sine->samples(), 1, kRate));
    const AudioClipPtr tone = AudioClip::Load(dir / "tone.wav");
    const VoiceId first = system_->StartVoice(tone, {});
    EXPECT_EQ(tone->heldBytes(), 0u);
    EXPECT_EQ(tone->frames(), kRate);
    Render(0.05f);
    const double level = Rms(Render(0.2f));
    EXPECT_GT(level, 0.1);
    // Played again from the buffer the output kept.
    system_->StopVoice(first);
    system_->StartVoice(tone, {});
    Render(0.05f);
    EXPECT_NEAR(Rms(Render(0.2f)), level, 0.02);
    EXPECT_EQ(tone->heldBytes(), 0u);

    // A fresh output that never saw the clip reads it from its file again.
    std::string error;
    auto device = OpenALDevice::OpenLoopback(kRate, error);
    ASSERT_NE(device, nullptr) << error;
    OpenALDevice* other = device.get();
    AudioSystem second(std::make_unique<OpenALBackend>(std::move(device)));
    second.StartVoice(tone, {});
    second.Update(0.0f);
    other->Render(kRate / 20);
    EXPECT_NEAR(Rms(other->Render(kRate / 5)), level, 0.02);
    EXPECT_EQ(tone->heldBytes(), 0u);
}

TEST(OpenALFilterTest, HighFrequencyGainFollowsTheCutoff) {
    EXPECT_FLOAT_EQ(OpenALBackend::HighFrequencyGain(kNoLowPassHz), 1.0f);
    EXPECT_FLOAT_EQ(OpenALBackend::HighFrequencyGain(30000.0f), 1.0f);
    const float at900 = OpenALBackend::HighFrequencyGain(900.0f);
    const float at5000 = OpenALBackend::HighFrequencyGain(5000.0f);
    EXPECT_GT(at5000, 0.7f);
    EXPECT_LT(at900, 0.2f);
    EXPECT_GT(at900, OpenALBackend::HighFrequencyGain(300.0f));
}

}  // namespace
}  // namespace skyrun::test
