// skyrun_audiocheck: measures recordings of the game's output and the generated sounds.
//   skyrun_audiocheck mix NAME BOTH.wav [MUSIC.wav EFFECTS.wav]
//       one line for a recording: integrated loudness, loudness range, true peak, samples at
//       full scale and the largest step between two samples; with the music-only and
//       effects-only recordings of the same run, the music's loudness less the effects' and
//       the largest step of the music alone (sharp effects step far by themselves; a step in
//       the music beyond the loops' own is a click).
//   skyrun_audiocheck sounds DIR
//       one line per WAV file in DIR: loudness, true peak, leading silence and the share of
//       energy at 300 Hz and above.
// Loudness and true peak are computed here (ITU-R BS.1770-4), not by an outside tool.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Loudness.h"
#include "engine/audio/WavReader.h"

using namespace skyrun;

namespace {

namespace fs = std::filesystem;

constexpr double kLeadingSilenceLevel = 0.001;  // -60 dBFS
constexpr double kPresenceHz = 300.0;

struct Audio {
    int channels = 0;
    int rate = 0;
    std::vector<float> samples;
    int fullScale = 0;  // samples at the 16-bit limits
};

std::optional<Audio> Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    WavParseResult parsed = WavReader::Parse(bytes);
    if (!parsed.ok()) {
        std::fprintf(stderr, "skyrun_audiocheck: %s: %s\n", path.string().c_str(),
                     parsed.error.c_str());
        return std::nullopt;
    }
    Audio audio{parsed.data.channels, parsed.data.sampleRate, {}, 0};
    audio.samples.reserve(parsed.data.samples.size());
    for (std::int16_t s : parsed.data.samples) {
        audio.samples.push_back(static_cast<float>(s) / 32768.0f);
        if (s >= 32767 || s <= -32768) ++audio.fullScale;
    }
    return audio;
}

double Integrated(const Audio& audio) {
    return Loudness::Integrated(audio.samples, audio.channels, audio.rate);
}

// The largest change from one sample to the next in any channel, and when it happens.
struct Jump {
    double size = 0.0;
    double seconds = 0.0;
};

Jump LargestJump(const Audio& audio) {
    Jump jump;
    const auto channels = static_cast<std::size_t>(audio.channels);
    for (std::size_t i = channels; i < audio.samples.size(); ++i) {
        const double step = std::abs(audio.samples[i] - audio.samples[i - channels]);
        if (step > jump.size) jump = {step, static_cast<double>(i / channels) / audio.rate};
    }
    return jump;
}

double LeadingSilence(const Audio& audio) {
    for (std::size_t i = 0; i < audio.samples.size(); ++i)
        if (std::abs(audio.samples[i]) > kLeadingSilenceLevel)
            return static_cast<double>(i / audio.channels) / audio.rate;
    return static_cast<double>(audio.samples.size() / std::max(1, audio.channels)) / audio.rate;
}

int Mix(int argc, char** argv) {
    if (argc != 4 && argc != 6) return 2;
    const auto both = Read(argv[3]);
    if (!both) return 1;
    const Jump jump = LargestJump(*both);
    std::printf("%-14s %7.1f LUFS %5.1f LU %6.1f dBTP %6d full-scale %7.3f jump at %6.2f s",
                argv[2], Integrated(*both),
                Loudness::Range(both->samples, both->channels, both->rate),
                Loudness::ToDecibels(Loudness::TruePeak(both->samples, both->channels)),
                both->fullScale, jump.size, jump.seconds);
    if (argc == 6) {
        const auto music = Read(argv[4]);
        const auto effects = Read(argv[5]);
        if (!music || !effects) return 1;
        const double musicLufs = Integrated(*music);
        const double effectsLufs = Integrated(*effects);
        const Jump musicJump = LargestJump(*music);
        std::printf("  music %6.1f (jump %5.3f at %6.2f s) effects %6.1f", musicLufs,
                    musicJump.size, musicJump.seconds, effectsLufs);
        if (std::isfinite(musicLufs) && std::isfinite(effectsLufs))
            std::printf(" balance %+5.1f LU", musicLufs - effectsLufs);
        else
            std::printf(" balance   n/a");
    }
    std::printf("\n");
    return 0;
}

int Sounds(int argc, char** argv) {
    if (argc != 3) return 2;
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(argv[2], error))
        if (entry.path().extension() == ".wav") files.push_back(entry.path());
    if (error) {
        std::fprintf(stderr, "skyrun_audiocheck: %s: %s\n", argv[2], error.message().c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());
    std::printf("%-22s %7s %7s %8s %7s\n", "sound", "LUFS", "dBTP", "lead ms", ">300Hz");
    bool ok = true;
    for (const fs::path& file : files) {
        const auto audio = Read(file);
        if (!audio) {
            ok = false;
            continue;
        }
        std::printf("%-22s %7.1f %7.1f %8.1f %6.0f%%\n", file.stem().string().c_str(),
                    Integrated(*audio),
                    Loudness::ToDecibels(Loudness::TruePeak(audio->samples, audio->channels)),
                    1000.0 * LeadingSilence(*audio),
                    100.0 * Loudness::ShareAbove(audio->samples, audio->channels, audio->rate,
                                                 kPresenceHz));
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    int code = 2;
    if (mode == "mix") code = Mix(argc, argv);
    if (mode == "sounds") code = Sounds(argc, argv);
    if (code == 2)
        std::fprintf(stderr,
                     "usage: skyrun_audiocheck mix NAME BOTH.wav [MUSIC.wav EFFECTS.wav]\n"
                     "       skyrun_audiocheck sounds DIR\n");
    return code;
}
