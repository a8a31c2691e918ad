/*
 * Drives the OpenAL output without hardware and judges it by the level of the sound it mixes. A
 * test starts voices on the system, calls Render to update it and collect samples, and compares
 * RMS levels, often as a ratio to an earlier measurement so that the output's own scaling cancels
 * out. The stream tests play a file whose two halves differ in level, so a level also tells the
 * position. The system owns the output and the output owns the device, so the fixture's raw device
 * pointer is valid only as long as the system keeps that output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"

namespace skyrun::test {
namespace {

constexpr int kRate = 44100;

// The amplitude is a share of full scale and must stay within 1 for the samples to fit 16 bits.
// The default of 0.4 peaks near 13106.
AudioClipPtr Sine(float hertz, float seconds, float amplitude = 0.4f) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(
            32767.0f * amplitude *
            std::sin(2.0f * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / kRate));
    return AudioClip::FromSamples("sine", std::move(samples), 1, kRate);
}

// Measures the left channel only, by stepping over every second sample, and returns it as a share
// of full scale. A sine of amplitude 0.4 gives 0.4 / sqrt(2), about 0.28. An empty buffer gives 0
// instead of a division by zero.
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
        // Skipping returns from SetUp with both members still null, and the test body then does
        // not run.
        if (!device) GTEST_SKIP() << error;
        // Taken before the move below, which leaves the local pointer empty.
        device_ = device.get();
        system_ = std::make_unique<AudioSystem>(std::make_unique<OpenALBackend>(std::move(device)));
    }

    // Lets the system push this frame's settings, then mixes `seconds` of output.
    std::vector<std::int16_t> Render(float seconds) {
        // The update comes before the mixing, so a change made by the test is heard in this very
        // buffer. What happens during the mixing is seen by the system only at its next update.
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
    // Mixed and thrown away, so that the change of volume is over before the level is measured.
    Render(0.05f);
    EXPECT_NEAR(Rms(Render(0.2f)) / full, 0.5, 0.03);
}

TEST_F(OpenALBackendTest, OneShotsOfTheSameClipAddUp) {
    const AudioClipPtr tone = Sine(440.0f, 1.0f, 0.2f);
    const VoiceId first = system_->StartVoice(tone, {});
    const double one = Rms(Render(0.3f));
    // The first voice is stopped and its tail mixed away, or it would add to the pair measured
    // next.
    system_->StopVoice(first);
    Render(0.05f);
    // Both voices start before the next Render, so the two sines run in step and their amplitudes
    // add to twice the level. Started at different moments they would partly cancel. The low
    // amplitude of 0.2 leaves room for the sum of 0.4 without clipping.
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
    // A transition time of zero puts the snapshot fully in force at once, so a short settling
    // render is enough before measuring.
    mixer->TransitionTo("LowPass Snapshot", 0.0f);
    Render(0.05f);
    const double filtered = Rms(Render(0.2f));
    // Makes sure the tone was audible to begin with. The ratio would mean nothing if both levels
    // were close to silence.
    EXPECT_GT(open, 0.1);
    EXPECT_LT(filtered, open * 0.3);
}

TEST_F(OpenALBackendTest, PitchShortensTheClipAndMuteSilencesIt) {
    const auto mixer = AudioMixer::Create(AudioMixerDef::Standard("Test"));
    // At pitch 2 the 0.5 s tone lasts 0.25 s: still playing after 0.2 s of output, over after 0.3
    // s.
    const VoiceId fast = system_->StartVoice(Sine(440.0f, 0.5f), {.pitch = 2.0f});
    Render(0.2f);
    EXPECT_EQ(system_->State(fast), VoiceState::Playing);
    Render(0.1f);
    // Render updates before it mixes, so one more update, with no time passing, lets the system
    // notice that the voice ran out.
    system_->Update(0.0f);
    EXPECT_EQ(system_->State(fast), VoiceState::Stopped);

    const VoiceId muted =
        system_->StartVoice(Sine(440.0f, 5.0f), {.loop = true, .output = mixer->master()});
    mixer->TransitionTo("Mute Snapshot", 0.0f);
    Render(0.05f);
    EXPECT_LT(Rms(Render(0.2f)), 1e-4);
    // Muting lowers the level but does not end the voice, so it can be heard again later.
    EXPECT_EQ(system_->State(muted), VoiceState::Playing);
}

TEST_F(OpenALBackendTest, AClipFromAFileIsHeldOnlyByTheOutputAndStillPlays) {
    TempDir dir;
    const AudioClipPtr sine = Sine(440.0f, 1.0f);
    ASSERT_TRUE(WavWriter::Write(dir / "tone.wav", sine->samples(), 1, kRate));
    const AudioClipPtr tone = AudioClip::Load(dir / "tone.wav");
    const VoiceId first = system_->StartVoice(tone, {});
    // Starting the voice handed the samples to the output. The clip keeps none of them but still
    // knows its length.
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
    // Rendered from the other device directly, since the fixture's Render drives the first system.
    // The pieces of 0.05 s and 0.2 s match those above, which makes the levels comparable.
    other->Render(kRate / 20);
    EXPECT_NEAR(Rms(other->Render(kRate / 5)), level, 0.02);
    EXPECT_EQ(tone->heldBytes(), 0u);
}

// A track long enough to be streamed: a quiet first half and a loud second half, so what is
// heard tells which part of the file is playing.
class OpenALStreamTest : public OpenALBackendTest {
protected:
    // Two halves of 0.6 make a track 1.2 times the streaming length, clear of the limit where a
    // clip would be held whole.
    static constexpr float kHalf = AudioClip::kStreamSeconds * 0.6f;
    // The loud half is three times the quiet one, and the tests look for this ratio of 0.45 /
    // 0.15.
    static constexpr double kQuiet = 0.15;
    static constexpr double kLoud = 0.45;

    static std::vector<std::int16_t> TrackSamples() {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(2.0f * kHalf * kRate));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double amplitude = double(i) < kHalf * kRate ? kQuiet : kLoud;
            samples[i] = static_cast<std::int16_t>(
                32767.0 * amplitude * std::sin(2.0 * std::numbers::pi * 330.0 * double(i) / kRate));
        }
        return samples;
    }
    AudioClipPtr WriteTrack() {
        EXPECT_TRUE(WavWriter::Write(dir / "track.wav", TrackSamples(), 1, kRate));
        AudioClipPtr track = AudioClip::Load(dir / "track.wav");
        EXPECT_TRUE(track->streamed());
        return track;
    }
    std::size_t OutputBytes() {
        return system_->backend().heldBytes();
    }
    // Plays on in frames of 1/20 s until `seconds` into the voice; the level of the last 0.2 s.
    double PlayUntil(float& at, float seconds) {
        std::vector<std::int16_t> tail;
        // The caller's clock moves on with each frame, so successive calls continue the same
        // playback. The small margin absorbs rounding in the repeated 0.05 steps, which could
        // otherwise add a frame. If the target has already been reached, nothing is mixed and the
        // level is 0.
        for (; at < seconds - 1e-4f; at += 0.05f) {
            std::vector<std::int16_t> mixed = Render(0.05f);
            if (at > seconds - 0.25f) tail.insert(tail.end(), mixed.begin(), mixed.end());
        }
        return Rms(tail);
    }

    TempDir dir;
};

TEST_F(OpenALStreamTest, ALongTrackIsHeardPieceByPieceToItsEndAndHoldsNoSamples) {
    const AudioClipPtr track = WriteTrack();
    const VoiceId voice = system_->StartVoice(track, {});
    float at = 0.0f;
    // Measured a second before the change of level, so none of the loud half gets into the
    // reading. The next reading likewise keeps a second away from the end.
    const double quiet = PlayUntil(at, kHalf - 1.0f);
    EXPECT_GT(quiet, 0.03);
    EXPECT_NEAR(system_->Position(voice), kHalf - 1.0f, 0.3f);
    EXPECT_NEAR(PlayUntil(at, 2.0f * kHalf - 1.0f) / quiet, kLoud / kQuiet, 0.2);
    EXPECT_EQ(system_->State(voice), VoiceState::Playing);
    // Neither the clip nor the output holds the track: the output about a second of it.
    EXPECT_EQ(track->heldBytes(), 0u);
    EXPECT_LT(OutputBytes(), sizeof(std::int16_t) * kRate);
    PlayUntil(at, 2.0f * kHalf + 0.5f);
    EXPECT_EQ(system_->State(voice), VoiceState::Stopped);
}

// Other tools put notes (a LIST chunk) between the format and the frames.
TEST_F(OpenALStreamTest, ATrackWithLongNotesBeforeItsFramesStreamsFromWhereTheyStart) {
    ASSERT_TRUE(WavWriter::Write(dir / "plain.wav", TrackSamples(), 1, kRate));
    std::ifstream plain(dir / "plain.wav", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(plain)), {});
    constexpr std::uint32_t kNotes = 20000;
    // Eight bytes of chunk header, made of a four-letter name and a four-byte length, and then the
    // notes. The length counts the notes alone.
    std::vector<char> notes(8 + kNotes, 'x');
    std::memcpy(notes.data(), "LIST", 4);
    // Writes the length lowest byte first, as WAV files store it, whatever the byte order of the
    // machine: 20000 is 0x4E20, so the bytes are 20, 4E, 00, 00 in hex.
    for (int i = 0; i < 4; ++i) notes[4 + i] = static_cast<char>((kNotes >> (8 * i)) & 0xff);
    bytes.insert(bytes.begin() + 36, notes.begin(), notes.end());  // after RIFF, WAVE and fmt
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir / "track.wav", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const AudioClipPtr track = AudioClip::Load(dir / "track.wav");
    ASSERT_TRUE(track->streamed());
    const VoiceId voice = system_->StartVoice(track, {});
    float at = 0.0f;
    const double quiet = PlayUntil(at, 2.0f);
    EXPECT_LT(OutputBytes(), sizeof(std::int16_t) * kRate) << "played whole, not streamed";
    EXPECT_NEAR(PlayUntil(at, 2.0f * kHalf - 1.0f) / quiet, kLoud / kQuiet, 0.2);
    EXPECT_EQ(system_->State(voice), VoiceState::Playing);
}

TEST_F(OpenALStreamTest, ALoopingTrackStartsOverAndOneStarvedOfFramesPlaysOn) {
    const AudioClipPtr track = WriteTrack();
    const VoiceId voice = system_->StartVoice(track, {.loop = true});
    float at = 0.0f;
    const double quiet = PlayUntil(at, 2.0f);
    const double loud = PlayUntil(at, 2.0f * kHalf - 1.0f);
    EXPECT_NEAR(loud / quiet, kLoud / kQuiet, 0.2);
    // Two seconds into the second pass is the same place as the first reading, so the level has to
    // match it. The position counts from the start of the pass, not of the voice.
    EXPECT_NEAR(PlayUntil(at, 2.0f * kHalf + 2.0f), quiet, 0.01);
    EXPECT_NEAR(system_->Position(voice), 2.0f, 0.3f);

    // Frames held up for two seconds: the source runs dry, then picks up where it stopped.
    device_->Render(2 * kRate);
    EXPECT_EQ(system_->State(voice), VoiceState::Playing);
    const float resumed = system_->Position(voice);
    Render(0.05f);
    EXPECT_NEAR(Rms(Render(0.2f)), quiet, 0.01);
    EXPECT_GT(system_->Position(voice), resumed);
}

TEST_F(OpenALStreamTest, ATrackWhoseFileWentAwayIsSilenceForItsLength) {
    const AudioClipPtr track = WriteTrack();
    // Removed after loading, so the clip already knows its length but can no longer read any
    // frames.
    std::filesystem::remove(dir / "track.wav");
    LogCapture log;
    Log::SetQuiet(true);
    const VoiceId voice = system_->StartVoice(track, {});
    float at = 0.0f;
    EXPECT_LT(PlayUntil(at, 2.0f), 1e-4);
    EXPECT_EQ(system_->State(voice), VoiceState::Playing);
    PlayUntil(at, 2.0f * kHalf + 0.5f);
    Log::SetQuiet(false);
    EXPECT_EQ(system_->State(voice), VoiceState::Stopped);
    // Pieces are wanted all through the track, yet the file is reported once and not once for each
    // piece.
    EXPECT_EQ(log.CountWarnings("track.wav"), 1);
}

// A short sound the bank loads is handed to the output while the scene loads: its first play
// reads no file. A track is left to stream.
TEST_F(OpenALStreamTest, TheBankHandsShortClipsToTheOutputWhenLoadedAndLeavesTracksToStream) {
    std::filesystem::create_directories(dir / "sound");
    ASSERT_TRUE(WavWriter::Write(dir / "sound" / "click.wav", std::vector<std::int16_t>(4410, 800),
                                 1, kRate));
    WriteTrack();
    // WriteTrack puts the file in the folder itself, while the bank looks in its sound folder.
    std::filesystem::rename(dir / "track.wav", dir / "sound" / "track.wav");
    setenv("SKYRUN_GENERATED", dir.Path().c_str(), 1);
    SoundBank::Clear();
    const AudioClipPtr click = SoundBank::Get("click");
    EXPECT_EQ(OutputBytes(), 4410 * sizeof(std::int16_t));
    EXPECT_EQ(click->heldBytes(), 0u);
    // With the file gone, anything heard below must come from the output's own buffer.
    std::filesystem::remove(dir / "sound" / "click.wav");
    system_->StartVoice(click, {});
    // Together the two renders take 0.07 s, which stays inside the 0.1 s click.
    Render(0.02f);
    EXPECT_GT(Rms(Render(0.05f)), 0.01) << "played from the buffer taken at load";
    SoundBank::Get("track");
    // An unchanged byte count shows that loading the track gave the output nothing.
    EXPECT_EQ(OutputBytes(), 4410 * sizeof(std::int16_t));
    SoundBank::Clear();
    unsetenv("SKYRUN_GENERATED");
}

TEST(OpenALFilterTest, HighFrequencyGainFollowsTheCutoff) {
    // With no low pass, or a cutoff as high as 30000 Hz, the gain is exactly 1. Below that it
    // falls with the cutoff, which the order of 300, 900 and 5000 Hz checks without fixing a
    // curve.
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
