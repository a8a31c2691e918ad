// Audio costs on the frame thread: one Update with many voices on mixer groups in transition,
// and reading a music loop's WAV bytes.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/WavReader.h"
#include "engine/audio/WavWriter.h"

namespace skyrun {
namespace {

void BM_AudioUpdate(benchmark::State& state) {
    AudioSystem system(std::make_unique<NullAudioBackend>());
    const auto mixer = AudioMixer::Create(AudioMixerDef::Standard("Bench"));
    system.AddMixer(mixer);
    const AudioClipPtr clip =
        AudioClip::FromSamples("bench", std::vector<std::int16_t>(44100, 100), 1, 44100);
    for (int i = 0; i < state.range(0); ++i)
        system.StartVoice(clip, {.loop = true, .output = mixer->master()});
    int frame = 0;
    for (auto _ : state) {
        // A transition is always running, so every voice's level changes every frame.
        if (frame++ % 60 == 0)
            mixer->TransitionTo(frame % 120 ? "LowPass Snapshot" : "Normal Snapshot", 1.0f);
        system.Update(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AudioUpdate)->Arg(8)->Arg(64);

void BM_ParseMusicWav(benchmark::State& state) {
    // About the size of a 30 s stereo music loop.
    const std::vector<std::int16_t> samples(30 * 44100 * 2, 1234);
    const std::vector<std::uint8_t> bytes = WavWriter::Encode(samples, 2, 44100);
    for (auto _ : state) benchmark::DoNotOptimize(WavReader::Parse(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseMusicWav)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace skyrun
