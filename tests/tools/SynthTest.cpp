/*
 * Runs the built skyrun_synth and checks its WAV files for repeatable bytes, level, loudness, loop
 * seams and playback through OpenAL. The suite renders the sounds once into a shared temporary
 * folder, which the tests then read; the loudness and presence tests look in the game's generated
 * folder instead. Where a test covers the whole set, the names come from the tool's own listing,
 * so a new sound is included without a change here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/platform/Paths.h"
#include "engine/platform/TempDir.h"

namespace skyrun::test {
namespace {

namespace fs = std::filesystem;

// The synthesiser is built beside the game.
fs::path SynthPath() {
    return fs::path(SKYRUN_BINARY).parent_path() / "skyrun_synth";
}

// The argument is either an option or the folder to write into. A non-zero exit records a failure
// but does not stop the test.
std::string RunSynth(const std::string& argument) {
    std::string command = "\"";
    command += SynthPath().string();
    command += "\" \"";
    command += argument;
    command += "\"";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        EXPECT_EQ(pclose(pipe), 0) << command;
    }
    return output;
}

std::vector<std::string> SoundNames() {
    std::vector<std::string> names;
    std::istringstream lines(RunSynth("--list"));
    for (std::string line; std::getline(lines, line);) names.push_back(line);
    return names;
}

// A file that cannot be opened gives an empty string, so callers must rule that out before
// comparing two results.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The peak is in raw 16-bit units and the rms is a fraction of full scale: a constant 16384 gives
// a peak of 16384 and an rms of 0.5.
struct Level {
    int peak = 0;
    double rms = 0.0;
};

Level Measure(const std::vector<std::int16_t>& samples) {
    Level level;
    double sum = 0.0;
    for (std::int16_t s : samples) {
        // Widened to int before taking the absolute value, since 32768, the size of the lowest
        // sample, does not fit in 16 bits.
        level.peak = std::max(level.peak, std::abs(static_cast<int>(s)));
        sum += double(s) * s;
    }
    // No samples count as silence, which avoids dividing by zero.
    level.rms = samples.empty() ? 0.0 : std::sqrt(sum / double(samples.size())) / 32768.0;
    return level;
}

class SynthTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        first_ = new TempDir;
        RunSynth(first_->Path().string());
    }
    static void TearDownTestSuite() {
        delete first_;
        first_ = nullptr;
    }
    // Set between suite set-up and teardown and shared by the tests, which must treat its files as
    // read-only.
    static TempDir* first_;
};
TempDir* SynthTest::first_ = nullptr;

TEST_F(SynthTest, TwoRunsWriteTheSameBytes) {
    TempDir second;
    RunSynth(second.Path().string());
    const std::vector<std::string> names = SoundNames();
    // An empty or cut-off listing would let the loop below pass without checking much.
    ASSERT_GT(names.size(), 40u);
    for (const std::string& name : names) {
        const std::string a = Bytes(first_->Path() / (name + ".wav"));
        ASSERT_FALSE(a.empty()) << name;
        // Compared inside EXPECT_TRUE, so a mismatch prints the name and not two whole binary
        // files.
        EXPECT_TRUE(a == Bytes(second / (name + ".wav"))) << name << " differs between runs";
    }
}

TEST_F(SynthTest, EverySoundLoadsAndNeverClips) {
    for (const std::string& name : SoundNames()) {
        const AudioClipPtr clip = AudioClip::Load(first_->Path() / (name + ".wav"));
        ASSERT_TRUE(clip->loaded()) << name;
        EXPECT_EQ(clip->sampleRate(), 44100) << name;
        EXPECT_GT(clip->length(), 0.02f) << name;
        // 32767 is the highest 16-bit sample, so a clipped wave would touch it; a sample of -32768
        // measures 32768 and fails as well.
        EXPECT_LT(Measure(clip->samples()).peak, 32767) << name << " reaches full scale";
    }
}

// The sounds the game plays (the build's generated folder), measured as the mix hears them:
// each within its kind's loudness band, a true peak with headroom for the mix, and enough
// energy at 300 Hz and above to be heard on a phone's speaker.
TEST_F(SynthTest, EverySoundSitsInItsKindsLoudnessBandWithHeadroomAndPresence) {
    struct Band {
        const char* kind;
        double low, high;  // LUFS
    };
    const Band bands[] = {{"ui", -21.5, -16.5},       {"pickup", -19, -14},
                          {"threat", -20, -15},       {"hit", -18, -13},
                          {"ambience", -25.5, -20.5}, {"menu-music", -17, -14},
                          {"game-music", -18, -15}};
    // Each line gives a name and a kind, read as two words separated by white space.
    std::istringstream lines(RunSynth("--kinds"));
    int checked = 0;
    for (std::string name, kind; lines >> name >> kind; ++checked) {
        SCOPED_TRACE(name + " (" + kind + ")");
        const Band* band = nullptr;
        for (const Band& b : bands)
            if (kind == b.kind) band = &b;
        // Ends the test before the null pointer is used. A new kind needs its own row in bands.
        ASSERT_NE(band, nullptr) << "no band for this kind";
        const AudioClipPtr clip =
            AudioClip::Load(Paths::GeneratedDir() / "sound" / (name + ".wav"));
        ASSERT_TRUE(clip->loaded());
        std::vector<float> samples;
        // Scaled to the range -1 to 1: 16384 becomes 0.5.
        for (std::int16_t s : clip->samples()) samples.push_back(static_cast<float>(s) / 32768.0f);
        const int channels = clip->channels();
        const double lufs = Loudness::Integrated(samples, channels, clip->sampleRate());
        EXPECT_GE(lufs, band->low);
        EXPECT_LE(lufs, band->high);
        // A true peak also estimates the wave between samples, which can rise above the highest
        // sample. -1 dB is about 0.89 of full scale.
        EXPECT_LE(Loudness::ToDecibels(Loudness::TruePeak(samples, channels)), -1.0);
        EXPECT_GE(Loudness::ShareAbove(samples, channels, clip->sampleRate(), 300.0), 0.30);
    }
    // Catches a kinds listing that stopped early or left sounds out, which the loop itself would
    // not notice.
    EXPECT_EQ(checked, static_cast<int>(SoundNames().size()));
}

TEST_F(SynthTest, TheGameFindsEverySoundInTheGeneratedFolder) {
    for (const std::string& name : SoundNames())
        EXPECT_TRUE(fs::exists(Paths::GeneratedDir() / "sound" / (name + ".wav"))) << name;
}

TEST_F(SynthTest, LoopsJoinTheirEndToTheirStartWithoutAJump) {
    for (const char* name :
         {"music_menu", "music_game", "music_invert", "star_eating", "spinner_machine"}) {
        const AudioClipPtr clip = AudioClip::Load(first_->Path() / (std::string(name) + ".wav"));
        const auto& s = clip->samples();
        const int channels = clip->channels();
        std::vector<int> steps;
        // Samples are interleaved, so the previous one of the same channel lies `channels` back:
        // in stereo s[2] is compared with s[0] and s[3] with s[1].
        for (std::size_t i = channels; i < s.size(); ++i)
            steps.push_back(std::abs(s[i] - s[i - channels]));
        // The 99th percentile, not the largest step, so one sharp attack in the sound cannot
        // excuse a click at the seam. With 1000 steps it is the one at index 990 in sorted order,
        // which nth_element finds without sorting the rest.
        auto percentile = steps.begin() + static_cast<long>(steps.size() * 99 / 100);
        std::nth_element(steps.begin(), percentile, steps.end());
        const int typical = *percentile;
        // Compares the first frame with the last: for eight stereo samples, s[0] with s[6] and
        // s[1] with s[7].
        for (int c = 0; c < channels; ++c)
            EXPECT_LE(std::abs(s[c] - s[s.size() - channels + c]), typical)
                << name << " channel " << c;
    }
}

TEST_F(SynthTest, MusicIsStereoAndTheInvertedLoopIsTheShortestOfTheLongOnes) {
    const AudioClipPtr menu = AudioClip::Load(first_->Path() / "music_menu.wav");
    const AudioClipPtr game = AudioClip::Load(first_->Path() / "music_game.wav");
    const AudioClipPtr invert = AudioClip::Load(first_->Path() / "music_invert.wav");
    for (const AudioClipPtr& clip : {menu, game, invert}) {
        EXPECT_EQ(clip->channels(), 2) << clip->name();
        EXPECT_GT(clip->length(), 15.0f) << clip->name();
    }
    // Both game loops are sixteen bars; the inverted one is faster.
    EXPECT_LT(invert->length(), game->length());
}

TEST_F(SynthTest, EffectsAndMusicPlayThroughOpenALWithoutClipping) {
    std::string error;
    // A loopback device renders into memory, so no sound hardware is needed; where it cannot be
    // opened the test is skipped.
    auto device = OpenALDevice::OpenLoopback(44100, error);
    if (!device) GTEST_SKIP() << error;
    // Taken before the move below hands the device over, because Render is called on it directly.
    OpenALDevice* output = device.get();
    AudioSystem system(std::make_unique<OpenALBackend>(std::move(device)));
    for (const char* name : {"hit", "coin", "bomb_bang", "greeting_cowboy", "music_game"}) {
        const AudioClipPtr clip = AudioClip::Load(first_->Path() / (std::string(name) + ".wav"));
        const VoiceId voice = system.StartVoice(clip, {});
        system.Update(0.0f);
        // Renders two seconds at most: a clip of half a second asks for 22050, a long music loop
        // for 88200.
        const Level level =
            Measure(output->Render(static_cast<int>(std::min(clip->length(), 2.0f) * 44100)));
        // Stopped so that the next sound is measured on its own.
        system.StopVoice(voice);
        EXPECT_LT(level.peak, 32767) << name;
        // Silence would pass the peak check, so the sound must also be clearly present.
        EXPECT_GT(level.rms, 0.02) << name;
    }
}

}  // namespace
}  // namespace skyrun::test
