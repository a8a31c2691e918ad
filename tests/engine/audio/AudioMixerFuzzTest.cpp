// Seeded damaged variants of a mixer file: each is read with usable numbers or reported.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioMixerLoader.h"
#include "engine/core/Log.h"
#include "engine/platform/TextMutator.h"

namespace skyrun {
namespace {

TEST(AudioMixerFuzz, DamagedMixerFilesAreReadOrReportedNeverCrash) {
    const std::string seed = R"({
      "groups": [{"name": "Music"}, {"name": "SFX", "parent": "Music"}],
      "exposed": {"MusicVolume": "Music", "SFXVolume": "SFX"},
      "start": "Normal Snapshot",
      "snapshots": {
        "Normal Snapshot": {"Master": {"level": 0}, "Music": {"level": -3.5}},
        "LowPass Snapshot": {"Master": {"level": -3, "cutoff": 900}}
      }})";
    // The fixed argument makes the 3000 variants repeat from run to run, and the text printed on
    // failure shows which one broke.
    test::TextMutator mutator(5);
    int read = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = mutator.Mutate(seed);
        // A new capture for every round, so a warning counted below belongs to this text and not
        // to an earlier one.
        LogCapture capture;
        const auto def = AudioMixerLoader::Parse(text, "Fuzz", "fuzz.json");
        if (!def) {
            // Refusing a file is fine, but not silently: a warning has to name it.
            ASSERT_GE(capture.CountWarnings("fuzz.json"), 1) << text;
            continue;
        }
        ++read;
        for (const AudioMixerSnapshotDef& snapshot : def->snapshots)
            for (const auto& [group, settings] : snapshot.groups) {
                // Damage can turn a digit into a huge exponent, so a file that is accepted must
                // still hold no infinity or NaN.
                ASSERT_TRUE(std::isfinite(settings.levelDb)) << text;
                ASSERT_TRUE(std::isfinite(settings.cutoffHz)) << text;
            }
    }
    // Without this check the test would also pass if the loader rejected every variant.
    EXPECT_GT(read, 0);
}

TEST(AudioMixerFuzz, NumbersBeyondAFloatAreReported) {
    // The largest float is about 3.4e38. The first two values fit a double but not a float, and
    // 1e999 is too large for both.
    for (const char* level : {"1e300", "-1e39", "1e999"}) {
        SCOPED_TRACE(level);
        LogCapture capture;
        const std::string text =
            std::string(R"({"snapshots": {"Normal Snapshot": {"Master": {"level": )") + level +
            "}}}}";
        EXPECT_FALSE(AudioMixerLoader::Parse(text, "Big", "big.json"));
        EXPECT_EQ(capture.CountWarnings("big.json"), 1);
    }
}

}  // namespace
}  // namespace skyrun
