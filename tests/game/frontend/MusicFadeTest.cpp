// The music as it comes out of OpenAL Soft (a loopback device that mixes into memory) when a
// scene changes and when the inverted mode starts and ends: it fades over tens of
// milliseconds, never jumps from its level to silence (or back) between two samples.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenALBackend.h"
#include "game/arena/LevelFixture.h"
#include "game/sound/AudioManager.h"

namespace skyrun::test {
namespace {

constexpr int kRate = 44100;
constexpr int kFrameSamples = kRate / 60;
constexpr float kAmplitude = 0.3f;

// A loop of a 220 Hz cosine: it starts and ends at its peak, so a hard start or stop would
// jump by the whole amplitude, while the largest step the wave itself takes is about 0.01.
AudioClipPtr PeakLoop() {
    std::vector<std::int16_t> samples(kRate);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(
            32767.0f * kAmplitude *
            std::cos(2.0f * std::numbers::pi_v<float> * 220.0f * static_cast<float>(i) / kRate));
    return AudioClip::FromSamples("peak_loop", std::move(samples), 1, kRate);
}

struct Heard {
    float largestStep = 0.0f;
    double rmsBefore = 0.0;      // the last 1/60 s before the change
    double rmsFirstFrame = 0.0;  // the first 1/60 s after it
    double rmsAfter = 0.0;       // 0.2 to 0.3 s after it
};

class MusicFadeTest : public LevelFixture {
protected:
    void SetUp() override {
        std::string error;
        auto device = OpenALDevice::OpenLoopback(kRate, error);
        if (!device) GTEST_SKIP() << error;
        device_ = device.get();
        app.audio().UseBackend(std::make_unique<OpenALBackend>(std::move(device)));
        StartLevel();
    }

    AudioManager& audio() { return *world().FindObjectOfType<AudioManager>(); }

    // Frames of the game, each followed by the 1/60 s of output it made (left channel).
    std::vector<float> Play(int frames) {
        std::vector<float> left;
        for (int f = 0; f < frames; ++f) {
            Frames(1);
            const std::vector<std::int16_t> stereo = device_->Render(kFrameSamples);
            for (std::size_t i = 0; i < stereo.size(); i += 2)
                left.push_back(static_cast<float>(stereo[i]) / 32768.0f);
        }
        return left;
    }

    // What is heard around `change`, which runs between two frames.
    Heard Around(const std::function<void()>& change) {
        std::vector<float> heard = Play(10);
        const std::size_t at = heard.size();
        change();
        const std::vector<float> after = Play(20);
        heard.insert(heard.end(), after.begin(), after.end());
        Heard h;
        for (std::size_t i = 1; i < heard.size(); ++i)
            h.largestStep = std::max(h.largestStep, std::abs(heard[i] - heard[i - 1]));
        h.rmsBefore = Rms(heard, at - kFrameSamples, at);
        h.rmsFirstFrame = Rms(heard, at, at + kFrameSamples);
        h.rmsAfter = Rms(heard, at + kRate / 5, at + kRate * 3 / 10);
        return h;
    }

    static double Rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
        double sum = 0.0;
        for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
        return std::sqrt(sum / double(to - from));
    }

    // Only `source` sounds, playing the peak loop (after its start's transition).
    void OnlyPlaying(AudioSource& source) {
        for (AudioSource* other :
             {audio().musicAudioSource.Get(), audio().invertMusicAudioSource.Get(),
              audio().sfxAudioSource.Get()})
            if (other != &source) other->SetVolume(0.0f);
        source.SetVolume(1.0f);
        source.SetClip(PeakLoop());
        source.Play();
        Play(90);
    }

    OpenALDevice* device_ = nullptr;
};

TEST_F(MusicFadeTest, ASceneChangeFadesTheMusicOutInsteadOfCuttingIt) {
    OnlyPlaying(*audio().musicAudioSource);
    Saved().SaveSettings(DataStorage::SettingSections::Music, 0.0f);
    Saved().SaveSettings(DataStorage::SettingSections::SFX, 0.0f);
    const Heard h = Around([&] { ASSERT_TRUE(world().LoadSceneNow(LevelScene::kName)); });
    ASSERT_GT(h.rmsBefore, 0.05);
    EXPECT_LT(h.largestStep, 0.03f) << "a click: the music jumped to silence";
    EXPECT_GT(h.rmsFirstFrame, 0.25 * h.rmsBefore) << "still fading, not cut";
    EXPECT_LT(h.rmsAfter, 0.01) << "faded out within tens of milliseconds";
}

TEST_F(MusicFadeTest, TheInvertedModesMusicFadesInAndOut) {
    OnlyPlaying(*audio().invertMusicAudioSource);
    const Heard ending = Around([&] { audio().PlayGameMusic(); });
    ASSERT_GT(ending.rmsBefore, 0.05);
    EXPECT_LT(ending.largestStep, 0.03f) << "its stop clicks";
    EXPECT_GT(ending.rmsFirstFrame, 0.25 * ending.rmsBefore);
    EXPECT_LT(ending.rmsAfter, 0.01);

    const Heard starting = Around([&] { audio().PlayInvertMusic(); });
    EXPECT_LT(starting.largestStep, 0.03f) << "its start clicks";
    EXPECT_LT(starting.rmsFirstFrame, 0.75 * ending.rmsBefore) << "it rises rather than jumps in";
    EXPECT_NEAR(starting.rmsAfter, ending.rmsBefore, 0.1 * ending.rmsBefore)
        << "and then plays in full";
}

}  // namespace
}  // namespace skyrun::test
