/*
 * Checks that WAV data survives writing and reading, that damaged input is refused with a reason,
 * and that clips cope with files that are missing or have changed. The parser tests encode a small
 * file in memory and alter its bytes before parsing. The clip tests use files in a temporary
 * folder, because a clip loaded from a file can drop its samples and read them again on demand.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavReader.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"

namespace skyrun::test {
namespace {

// Six samples on two channels make three frames, or 12 bytes after a 44-byte header. The values
// include both ends of the 16-bit range.
std::vector<std::uint8_t> StereoFile() {
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 1234};
    return WavWriter::Encode(samples, 2, 22050);
}

TEST(WavTest, WrittenFileReadsBackSampleForSample) {
    const WavParseResult parsed = WavReader::Parse(StereoFile());
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.data.channels, 2);
    EXPECT_EQ(parsed.data.sampleRate, 22050);
    EXPECT_EQ(parsed.data.samples, (std::vector<std::int16_t>{0, 1, -1, 32767, -32768, 1234}));
}

TEST(WavTest, ChunksBeforeTheDataAreSkippedWithTheirPadding) {
    std::vector<std::uint8_t> bytes = StereoFile();
    // An odd-sized "LIST" chunk between fmt and data, padded to an even length.
    const std::vector<std::uint8_t> list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is the end of the 12-byte RIFF header and the 24-byte fmt chunk. The new chunk
    // gives its length as 3 but fills 4 bytes, so a reader that ignored the padding would look for
    // the next chunk one byte early.
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    const WavParseResult parsed = WavReader::Parse(bytes);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.data.samples.size(), 6u);
}

TEST(WavTest, DamagedFilesAreRejectedWithAReason) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* reason;
    };
    // The header stores its numbers lowest byte first, so changing one byte is enough: the format
    // code starts at 20, the channel count at 22 and the bits per sample at 34. Cutting at 36
    // removes the data chunk entirely, while cutting at 44 leaves its header with no samples
    // behind it.
    const Case cases[] = {
        {"not riff", [](auto& b) { b[0] = 'X'; }, "RIFF"},
        {"8-bit", [](auto& b) { b[34] = 8; }, "8 bits"},
        {"compressed", [](auto& b) { b[20] = 2; }, "format code 2"},
        {"no data", [](auto& b) { b.resize(36); }, "no data chunk"},
        {"empty data", [](auto& b) { b.resize(44); }, "no samples"},
        {"five channels", [](auto& b) { b[22] = 5; }, "channel count 5"},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = StereoFile();
        c.damage(bytes);
        const WavParseResult parsed = WavReader::Parse(bytes);
        EXPECT_FALSE(parsed.ok()) << c.what;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.what << ": " << parsed.error;
    }
}

TEST(WavTest, TruncatedDataKeepsTheWholeFramesThatArrived) {
    std::vector<std::uint8_t> bytes = StereoFile();
    // Nine of the 12 data bytes remain. A stereo frame takes 4 bytes, so two whole frames, or four
    // samples, are kept and the odd byte is dropped.
    bytes.resize(bytes.size() - 3);  // the last frame is cut in half
    const WavParseResult parsed = WavReader::Parse(bytes);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.data.samples.size(), 4u);
}

TEST(WavTest, MissingOrBadFileLoadsAsSilenceWithAWarningNamingIt) {
    TempDir dir;
    const auto bad = dir.Write("broken.wav", "not a wave file at all");
    LogCapture log;
    Log::SetQuiet(true);
    const AudioClipPtr missing = AudioClip::Load(dir / "absent.wav");
    const AudioClipPtr broken = AudioClip::Load(bad);
    Log::SetQuiet(false);
    // A failed load still gives a clip with a length, so callers can play it without checking for
    // null. Only loaded() tells it apart.
    for (const AudioClipPtr& clip : {missing, broken}) {
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->loaded());
        EXPECT_GT(clip->frames(), 0);
    }
    EXPECT_EQ(missing->name(), "absent");
    EXPECT_EQ(log.CountWarnings("absent.wav"), 1);
    EXPECT_EQ(log.CountWarnings("broken.wav"), 1);
}

TEST(WavTest, WrittenFileLoadsAsAClip) {
    TempDir dir;
    std::vector<std::int16_t> samples(4410, 1000);
    ASSERT_TRUE(WavWriter::Write(dir / "tone.wav", samples, 1, 44100));
    const AudioClipPtr clip = AudioClip::Load(dir / "tone.wav");
    EXPECT_TRUE(clip->loaded());
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_NEAR(clip->length(), 0.1f, 1e-6);
}

TEST(WavTest, AFileIsReadAgainWhenItsSamplesAreAskedForAndAMadeClipKeepsItsOwn) {
    TempDir dir;
    std::vector<std::int16_t> samples(2000);
    // Rising values expose a sample that is lost or out of place. The largest, 1999 * 7 = 13993,
    // fits 16 bits.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(i * 7);
    ASSERT_TRUE(WavWriter::Write(dir / "song.wav", samples, 2, 22050));
    const AudioClipPtr read = AudioClip::Load(dir / "song.wav");
    const AudioClipPtr made = AudioClip::FromSamples("made", samples, 2, 22050);
    // Has no effect on this clip, as the checks at the end show.
    made->ReleaseSamples();

    EXPECT_EQ(read->heldBytes(), 0u);
    EXPECT_EQ(read->frames(), 1000);
    EXPECT_FLOAT_EQ(read->length(), 1000.0f / 22050.0f);
    // Asking for the samples reads the file and leaves them held, so the check for 0 held bytes
    // has to come before this line.
    EXPECT_EQ(read->samples(), samples);
    EXPECT_EQ(read->heldBytes(), samples.size() * sizeof(std::int16_t));
    // A clip made in memory has nowhere to read its samples from again.
    EXPECT_EQ(made->heldBytes(), samples.size() * sizeof(std::int16_t));
    EXPECT_EQ(made->samples(), samples);
}

TEST(WavTest, AReleasedClipWhoseFileWentAwayIsSilenceOfTheSameLength) {
    TempDir dir;
    ASSERT_TRUE(WavWriter::Write(dir / "gone.wav", std::vector<std::int16_t>(300, 900), 1, 44100));
    ASSERT_TRUE(WavWriter::Write(dir / "shorter.wav", std::vector<std::int16_t>(300, 900), 1, 44100));
    const AudioClipPtr gone = AudioClip::Load(dir / "gone.wav");
    const AudioClipPtr shorter = AudioClip::Load(dir / "shorter.wav");
    std::filesystem::remove(dir / "gone.wav");
    // Replaces the file after the clip has learned its length of 300 frames, so the later read
    // finds only 100.
    ASSERT_TRUE(WavWriter::Write(dir / "shorter.wav", std::vector<std::int16_t>(100, 900), 1, 44100));
    LogCapture log;
    Log::SetQuiet(true);
    for (const AudioClipPtr& clip : {gone, shorter}) {
        // The result is silence throughout, not the 100 frames that could be read followed by
        // zeros. The length stays at 300, so what was planned around it still holds.
        EXPECT_EQ(clip->samples(), std::vector<std::int16_t>(300, 0)) << clip->name();
        EXPECT_EQ(clip->frames(), 300) << clip->name();
    }
    Log::SetQuiet(false);
    EXPECT_EQ(log.CountWarnings("gone.wav"), 1);
    EXPECT_EQ(log.CountWarnings("shorter.wav"), 1);
}

}  // namespace
}  // namespace skyrun::test
