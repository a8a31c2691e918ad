/*
 * Tests reading and writing of level design files at three depths: the decoder and encoder on raw
 * bytes, the file functions on a temporary folder, and stored files compared with their expected
 * descriptions. Bytes go through the decoder to StoredLevel values, which can hold nulls, and the
 * encoder turns those back into bytes; Read gives LevelClass values with the null enemies left
 * out. The later tests cut, patch and scramble good files and require either a refusal that names
 * a byte offset or levels that survive another round trip.
 */
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <random>
#include <string_view>

#include "LevelDesignTestFiles.h"
#include "engine/platform/Paths.h"
#include "engine/platform/TempDir.h"
#include "game/levels/LevelDesignDecoder.h"
#include "game/levels/LevelDesignEncoder.h"
#include "game/levels/LevelDesignFile.h"

namespace skyrun::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Takes ints so that byte lists can be written without a cast on each value; each int keeps its
// low eight bits.
Bytes B(std::initializer_list<int> values) {
    Bytes bytes;
    for (int value : values) bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

Bytes T(std::string_view text) {
    return {text.begin(), text.end()};
}

// The first operand is taken by value and grown, so shared pieces such as itemsShape can be joined
// in several rows without changing.
Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Bytes DataFile(const std::string& name) {
    return FileBytes(LevelDesignDataDir() / (name + ".dat"));
}

std::optional<std::vector<StoredLevel>> Decoded(const Bytes& bytes, std::string& error) {
    return LevelDesignDecoder::Decode(bytes, error);
}

// Each name stands for a pair in the data folder: the .dat file to read and the .expected.txt that
// describes its values. A new name needs both.
const char* const kTestFiles[] = {
    "capacity_300",
    "capacity_equals_count",
    "empty_list",
    "enum_as_plain_int",
    "legacy_positive_enum_ids",
    "legacy_short_assembly_name",
    "legacy_single_nulls",
    "one_level",
    "thirty_levels",
    "three_levels",
};

// Values are compared twice: with the written description, and with what comes back after encoding
// and decoding. The second check works on StoredLevel, so a null lost on the way would show.
TEST(LevelDesignFileTest, ReadsEveryTestFileToItsExpectedValuesAndWritesThemBack) {
    for (const char* name : kTestFiles) {
        std::string error;
        auto levels =
            LevelDesignFile::ReadStored(LevelDesignDataDir() / (std::string(name) + ".dat"), error);
        ASSERT_TRUE(levels) << name << ": " << error;
        EXPECT_EQ(Described(*levels),
                  FileText(LevelDesignDataDir() / (std::string(name) + ".expected.txt")))
            << name;
        // Older variants come back in the current form, with the same values.
        auto again = Decoded(LevelDesignEncoder::Encode(*levels), error);
        ASSERT_TRUE(again) << name << ": " << error;
        EXPECT_EQ(*again, *levels) << name;
    }
}

// Equal bytes are asked only of files already in the form the encoder writes. Legacy variants are
// rewritten in that form, so the test above compares them by value.
TEST(LevelDesignFileTest, WritesWhatCurrentWritersWriteByteForByte) {
    // Capacity-sized item array, breadth-first ids, inline enum records with negative ids.
    for (const char* name : {"one_level", "three_levels", "thirty_levels", "empty_list"}) {
        Bytes original = DataFile(name);
        std::string error;
        auto levels = Decoded(original, error);
        ASSERT_TRUE(levels) << name << ": " << error;
        EXPECT_EQ(LevelDesignEncoder::Encode(*levels), original) << name;
    }
}

// The pairs sit on the steps: 4 items still fit in 4 and 5 need 8; 30 fit in 32 and 33 need 64. An
// exact power of two such as 65536 is not doubled again, and an empty list has no slots at all.
TEST(LevelDesignFileTest, ListCapacityStartsAtFourAndDoubles) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 0}, {1, 4}, {4, 4}, {5, 8}, {30, 32}, {33, 64}, {65536, 65536}};
    for (auto [count, capacity] : cases)
        EXPECT_EQ(LevelDesignEncoder::Capacity(count), capacity) << count;
}

// Redirects the data folder to a temporary one for the length of each test, so saves and loads do
// not touch the real folder.
class LevelDesignFolderTest : public ::testing::Test {
protected:
    void SetUp() override { Paths::SetDataDirOverride(dir_.Path()); }
    void TearDown() override { Paths::SetDataDirOverride({}); }

    // Three levels with different risks: an ordinary one, one with the extreme int values, a
    // negative and no enemies, and one with an enemy of each kind. In the last, kind 0 gets -3, 12
    // and true, and kind 1 gets -2, 11 and false, so swapped or shifted fields would not compare
    // equal.
    static std::vector<LevelClass> SomeLevels() {
        std::vector<LevelClass> levels(3);
        levels[0] = {5, 3, 4, 1, false, {{EnemyTypes::Soldier, 2, 9, false}}};
        levels[1] = {INT_MIN, INT_MAX, 0, -1, true, {}};
        for (int type = 0; type < kEnemyTypeCount; ++type)
            levels[2].enemies.push_back(
                {static_cast<EnemyTypes>(type), type - 3, 12 - type, type % 2 == 0});
        return levels;
    }

    // GoogleTest builds a new fixture object for each test, so each one starts with its own
    // folder.
    TempDir dir_;
};

TEST_F(LevelDesignFolderTest, SaveThenLoadGivesTheSameLevelsInTheLevelDesignFolder) {
    EXPECT_EQ(LevelDesignFile::Folder(), Paths::DataDir() / "Level Design");
    EXPECT_EQ(LevelDesignFile::LoadPath().filename(), "level design data.dat");
    EXPECT_EQ(LevelDesignFile::SavePath().parent_path(), LevelDesignFile::Folder());
    std::string error;
    ASSERT_TRUE(LevelDesignFile::Write(LevelDesignFile::SavePath(), SomeLevels(), error)) << error;
    auto loaded = LevelDesignFile::Read(LevelDesignFile::SavePath(), error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(*loaded, SomeLevels());
    // Saving and loading use different file names, so a saved design has to be copied before it
    // can be read from the load path. copy_file throws if the target already exists, which holds
    // here because the folder is new.
    fs::copy_file(LevelDesignFile::SavePath(), LevelDesignFile::LoadPath());
    auto playable = LevelDesignFile::ReadPlayable(LevelDesignFile::LoadPath(), error);
    ASSERT_TRUE(playable) << error;
    EXPECT_EQ(*playable, SomeLevels());
}

// Read returns plain enemies with no way to express a null, so nulls have to be dropped and the
// remaining enemies keep their order. A level left with no enemies still counts, which is why the
// size stays 3.
TEST_F(LevelDesignFolderTest, NullEntriesAreLeftOutOfThePlayedLevels) {
    std::string error;
    auto levels = LevelDesignFile::Read(LevelDesignDataDir() / "three_levels.dat", error);
    ASSERT_TRUE(levels) << error;
    ASSERT_EQ(levels->size(), 3u);
    const std::vector<LeveledEnemyClass> second = {{EnemyTypes::Soldier, 1, 2, true},
                                                   {EnemyTypes::Cloud03, 9, 3, false}};
    EXPECT_EQ((*levels)[1].enemies, second);
    EXPECT_TRUE((*levels)[2].enemies.empty());
}

TEST_F(LevelDesignFolderTest, AFailedWriteLeavesTheOldFileWhole) {
    fs::path file = LevelDesignFile::SavePath();
    std::string error;
    ASSERT_TRUE(LevelDesignFile::Write(file, SomeLevels(), error)) << error;
    // The bytes of a good save are the yardstick: each refused write below must leave exactly
    // these on disk.
    Bytes before = FileBytes(file);
    const struct {
        const char* name;
        std::vector<LevelClass> levels;
    } refused[] = {
        {"an enemy kind past the last",
         {{5, 3, 4, 1, false, {{static_cast<EnemyTypes>(12), 1, 9}}}}},
        {"more levels than a list may hold", std::vector<LevelClass>(70000)},
    };
    for (const auto& c : refused) {
        // Cleared for each case, so a message left by the one before cannot satisfy the search.
        error.clear();
        EXPECT_FALSE(LevelDesignFile::Write(file, c.levels, error)) << c.name;
        EXPECT_NE(error.find("cannot be stored"), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(FileBytes(file), before) << c.name;
    }
    // Counts the folder's entries: the saved file must be the only one, with no partial or
    // temporary file left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
              1);
}

TEST_F(LevelDesignFolderTest, MissingEmptyAndOversizedFilesAreRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(LevelDesignFile::Read(LevelDesignFile::LoadPath(), error));
    EXPECT_NE(error.find("no such file"), std::string::npos) << error;

    // An empty list is a valid file, so Read accepts it; only ReadPlayable insists on at least one
    // level.
    EXPECT_TRUE(LevelDesignFile::Read(LevelDesignDataDir() / "empty_list.dat", error));
    EXPECT_FALSE(LevelDesignFile::ReadPlayable(LevelDesignDataDir() / "empty_list.dat", error));
    EXPECT_NE(error.find("holds no levels"), std::string::npos) << error;

    Bytes big = DataFile("thirty_levels");
    // One byte over the limit is enough to be refused. The content starts as a good file padded
    // with zeros, and the message checked is the one about size.
    big.resize(LevelDesignFile::kMaxFileBytes + 1, 0);
    fs::path file = dir_.Write("big.dat", std::string(big.begin(), big.end()));
    EXPECT_FALSE(LevelDesignFile::Read(file, error));
    EXPECT_NE(error.find("more than the"), std::string::npos) << error;
}

// Tries each length from 0 to one byte short of the whole, so the cut falls at and inside every
// value of the file. Each must be reported as an early end, not as some other damage.
TEST(LevelDesignDecoderTest, EveryTruncationIsRefusedWhereItCutsAValue) {
    Bytes whole = DataFile("thirty_levels");
    for (std::size_t size = 0; size < whole.size(); ++size) {
        std::string error;
        Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        ASSERT_FALSE(Decoded(cut, error)) << size;
        EXPECT_NE(error.find("ends inside"), std::string::npos) << size << ": " << error;
        // The offset is where the value that runs past the end starts.
        std::size_t at = error.rfind(" at byte ");
        ASSERT_NE(at, std::string::npos) << size << ": " << error;
        // The 9 skips the length of " at byte ", leaving the number for stoul. A value that runs
        // past the cut starts at or before it, so the offset can be at most the size.
        EXPECT_LE(std::stoul(error.substr(at + 9)), size) << error;
    }
}

// One deliberate fault: the bytes to find in a good file, what to put in their place, and a part
// of the message the decoder must give. The two byte runs may differ in length.
struct Damage {
    const char* name;
    const char* file;
    Bytes from;
    Bytes to;
    const char* message;
};

// Replaces the first `from` in the file by `to`.
Bytes Damaged(const Damage& damage) {
    Bytes bytes = DataFile(damage.file);
    auto at = std::search(bytes.begin(), bytes.end(), damage.from.begin(), damage.from.end());
    // A pattern that is missing fails here by name. Without this check the row would run on an
    // undamaged file and look like a decoder problem.
    EXPECT_NE(at, bytes.end()) << damage.name << ": pattern not in the file";
    if (at == bytes.end()) return bytes;
    // erase makes the old iterator unusable, so the one it returns is kept as the place to insert.
    at = bytes.erase(at, at + static_cast<std::ptrdiff_t>(damage.from.size()));
    bytes.insert(at, damage.to.begin(), damage.to.end());
    return bytes;
}

TEST(LevelDesignDecoderTest, DamagedFilesAreRefusedWithWhatAndWhere) {
    // These pieces are used by several rows. Only the first match in the file is replaced, so a
    // pattern has to carry enough neighbouring bytes to hit the intended place.
    const Bytes header = B({0x00, 0x01, 0, 0, 0, 0xFF});
    const Bytes end = B({0x01, 0, 0, 0, 0x00, 0x0B});
    const Bytes levelEnemies = B({0x09, 0x05, 0, 0, 0});
    const Bytes itemsShape = B({0x07, 0x03, 0, 0, 0, 0x00, 0x01, 0, 0, 0});
    // Ends in the stored number of the enemy kind, 2; the row that uses it changes only that
    // number to 0x0C, so the message must name 12.
    const Bytes enumValue = T("value__") + B({0x00, 0x08, 0x02, 0, 0, 0, 0x02, 0, 0, 0});
    // Most rows change one value and leave the rest readable, so the decoder gets as far as the
    // fault. For example, the level count goes from 1 to 5 while the array keeps its 4 slots,
    // giving "counts 5 levels in an array of 4". A run of 4 nulls starting at item 1 of 4 likewise
    // goes one past the end.
    const Damage cases[] = {
        {"not a stream", "one_level", header, B({0x01, 0x01, 0, 0, 0, 0xFF}),
         "serialization header"},
        {"format version", "one_level", B({0xFF, 0xFF, 0xFF, 0xFF, 0x01}),
         B({0xFF, 0xFF, 0xFF, 0xFF, 0x02}), "format version 2.0"},
        {"root not a list", "one_level", header, B({0x00, 0xF9, 0xFF, 0xFF, 0xFF, 0xFF}),
         "root object is not a level list"},
        {"unknown record", "one_level", end, B({0x01, 0, 0, 0, 0x00, 0x42}),
         "unknown record type 0x42"},
        {"record of another kind of stream", "one_level", end, B({0x01, 0, 0, 0, 0x00, 0x11}),
         "record type 0x11 is not used"},
        {"bytes after the end", "one_level", end, end + B({0x00}), "1 bytes follow the end marker"},
        {"no end marker", "one_level", end, B({0x01, 0, 0, 0, 0x00}), "ends inside"},
        {"id defined twice", "one_level", B({0x07, 0x05, 0, 0, 0}), B({0x07, 0x04, 0, 0, 0}),
         "id 4 is defined twice"},
        {"enemy type taking its enemy's id", "one_level", B({0x05, 0xF9, 0xFF, 0xFF, 0xFF}),
         B({0x05, 0x06, 0, 0, 0}), "id 6 is defined twice"},
        {"reference to nothing", "one_level", levelEnemies, B({0x09, 0x08, 0, 0, 0}),
         "object 8, which the file never defines"},
        {"object shared", "one_level", levelEnemies, B({0x09, 0x03, 0, 0, 0}),
         "object 3 is referenced more than once"},
        {"array holding itself", "one_level", B({0x09, 0x06, 0, 0, 0}), levelEnemies,
         "object 5 is referenced more than once"},
        {"reference of the wrong kind", "one_level", levelEnemies,
         B({0x09, 0xF9, 0xFF, 0xFF, 0xFF}),
         "object -7 is an enemy type value, not a LeveledEnemyClass array"},
        {"unknown class", "one_level", B({0x0A}) + T("LevelClass") + B({0x06}),
         B({0x0A}) + T("LevelKlass") + B({0x06}),
         "class 'LevelKlass' is not in level design files"},
        {"unknown member", "one_level", B({0x09}) + T("waveCount"), B({0x09}) + T("waveCounT"),
         "unknown member 'waveCounT'"},
        {"member of the wrong type", "one_level", B({0, 0, 0, 0, 0, 4, 8, 8, 8, 8, 1}),
         B({0, 0, 0, 0, 0, 4, 8, 8, 8, 8, 8}), "member 'hasInvert' has the wrong type"},
        {"too many members", "one_level", B({0x06, 0, 0, 0, 0x09}) + T("wave"),
         B({0x40, 0, 0, 0, 0x09}) + T("wave"), "has 64 members"},
        {"binary type not in the file", "one_level", B({0x04, 0x00, 0x00, 0x0C}),
         B({0x02, 0x00, 0x00, 0x0C}), "binary type 2"},
        {"enemy kind past the last", "one_level", enumValue,
         T("value__") + B({0x00, 0x08, 0x02, 0, 0, 0, 0x0C, 0, 0, 0}),
         "enemy type 12 is not one of"},
        {"enemy type by reference", "one_level", B({0x05, 0xF9, 0xFF, 0xFF, 0xFF}),
         B({0x09, 0xF9, 0xFF, 0xFF, 0xFF}), "member 'enemyType' holds record type 0x09"},
        {"member holding an end marker", "one_level", B({0x01}) + levelEnemies,
         B({0x01, 0x0B, 0x05, 0, 0, 0}), "member 'enemies' holds record type 0x0B"},
        {"huge array", "one_level", itemsShape + B({0x04, 0, 0, 0}), itemsShape + B({0, 0, 0, 1}),
         "an array of 16777216 items"},
        {"negative array length", "one_level", itemsShape + B({0x04, 0, 0, 0}),
         itemsShape + B({0xFF, 0xFF, 0xFF, 0xFF}), "an array of -1 items"},
        {"array of rank 2", "one_level", itemsShape, B({0x07, 0x03, 0, 0, 0, 0x00, 0x02, 0, 0, 0}),
         "an array of rank 2"},
        {"nulls past the array's end", "one_level", B({0x0D, 0x03}), B({0x0D, 0x04}),
         "a run of 4 nulls at item 1 of 4"},
        {"more levels than slots", "one_level", B({0x09, 0x03, 0, 0, 0, 0x01, 0, 0, 0}),
         B({0x09, 0x03, 0, 0, 0, 0x05, 0, 0, 0}), "counts 5 levels in an array of 4"},
        {"null level", "one_level", B({0x09, 0x04, 0, 0, 0, 0x0D, 0x03}), B({0x0E, 0x04, 0, 0, 0}),
         "level 0 is null"},
        {"run-on string length", "one_level", B({0x04, 0x0A}) + T("LevelClass"),
         B({0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}) + T("LevelClass"), "runs past five bytes"},
        {"overlong string", "one_level", B({0x04, 0x0A}) + T("LevelClass"),
         B({0x04, 0xFF, 0xFF, 0xFF, 0x7F}) + T("LevelClass"), "longer than the 1024 allowed"},
        {"true/false of 2", "one_level", B({0x01, 0, 0, 0, 0x00, 0x0B}),
         B({0x01, 0, 0, 0, 0x02, 0x0B}), "is 2, not 0 or 1"},
        {"unknown library", "one_level", T("LevelClass") + B({0x02, 0, 0, 0, 0x09}),
         T("LevelClass") + B({0x07, 0, 0, 0, 0x09}), "names library 7"},
        {"layout of nothing", "three_levels", B({0x01, 0x05, 0, 0, 0, 0x04, 0, 0, 0}),
         B({0x01, 0x05, 0, 0, 0, 0x63, 0, 0, 0}), "reuses the layout of object 99"},
    };
    for (const Damage& damage : cases) {
        std::string error;
        EXPECT_FALSE(Decoded(Damaged(damage), error)) << damage.name;
        // The message must name this fault, not merely some fault: a decoder that stumbled later,
        // over the effects of the damage, would fail here.
        EXPECT_NE(error.find(damage.message), std::string::npos) << damage.name << ": " << error;
        EXPECT_NE(error.find(" at byte "), std::string::npos) << damage.name << ": " << error;
    }
}

// Whatever a damaged file holds, reading it ends with levels the director can use or with
// a reason, never a crash or a hang.
void ExpectReadSafely(const Bytes& bytes, const std::string& what) {
    std::string error;
    auto levels = Decoded(bytes, error);
    if (!levels) {
        // A refusal is a good outcome, provided that it says where reading stopped.
        EXPECT_NE(error.find(" at byte "), std::string::npos) << what << ": " << error;
        return;
    }
    for (const StoredLevel& level : *levels) {
        // Null lists and null entries are legal in stored levels, so they are passed over, not
        // counted as damage.
        if (!level.enemies) continue;
        for (const auto& entry : *level.enemies) {
            if (!entry) continue;
            EXPECT_LT(static_cast<int>(entry->enemyType), kEnemyTypeCount) << what;
        }
    }
    // What was accepted must also be writable and read back equal. ASSERT_TRUE returns from this
    // helper only, so the caller goes on with its next trial.
    auto again = Decoded(LevelDesignEncoder::Encode(*levels), error);
    ASSERT_TRUE(again) << what << ": " << error;
    EXPECT_EQ(*again, *levels) << what;
}

TEST(LevelDesignDecoderTest, RandomDamageIsReadSafely) {
    // The seed is fixed and mt19937 gives the same sequence everywhere, so a trial number in a
    // failure message is enough to repeat it.
    std::mt19937 random(20261224);
    const Bytes bases[] = {DataFile("three_levels"), DataFile("thirty_levels"),
                           DataFile("capacity_300"), DataFile("legacy_single_nulls")};
    // Picked from on purpose, because a uniformly random byte would hit any one of these values
    // only once in 256 tries.
    const std::uint8_t special[] = {0x00, 0x01, 0x05, 0x09, 0x0A, 0x0D, 0x0E, 0x7F, 0x80, 0xFF};
    for (int trial = 0; trial < 4000; ++trial) {
        Bytes bytes = bases[trial % 4];
        int changes = 1 + static_cast<int>(random() % 4);
        // Erasing can use up a short file, and the remainder by bytes.size() below would then
        // divide by zero, so the loop stops when nothing is left.
        for (int i = 0; i < changes && !bytes.empty(); ++i) {
            std::size_t at = random() % bytes.size();
            switch (random() % 4) {
                case 0:
                    bytes[at] = static_cast<std::uint8_t>(random());
                    break;
                case 1:
                    bytes[at] = special[random() % std::size(special)];
                    break;
                case 2:
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                 static_cast<std::uint8_t>(random()));
                    break;
                default:
                    // Removes 0 to 15 bytes from the chosen place. The end is clamped to the file:
                    // at byte 95 of 100, a draw of 15 erases only the last 5.
                    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                bytes.begin() + static_cast<std::ptrdiff_t>(
                                                    std::min(bytes.size(), at + random() % 16)));
            }
        }
        ExpectReadSafely(bytes, "trial " + std::to_string(trial));
    }
}

// Keeps the first 17 bytes of a good file, so the noise is met after a valid opening and not at
// the first byte.
TEST(LevelDesignDecoderTest, RandomBytesAfterAValidStartAreRefused) {
    std::mt19937 random(7);
    const Bytes valid = DataFile("one_level");
    const Bytes start(valid.begin(), valid.begin() + 17);
    for (int trial = 0; trial < 1000; ++trial) {
        Bytes bytes = start;
        // The length is drawn once, from 0 to 599. A draw of 0 leaves the bare opening, which must
        // be refused as well.
        for (std::size_t i = random() % 600; i > 0; --i)
            bytes.push_back(static_cast<std::uint8_t>(random()));
        std::string error;
        EXPECT_FALSE(Decoded(bytes, error)) << trial;
        EXPECT_NE(error.find(" at byte "), std::string::npos) << trial << ": " << error;
    }
}

}  // namespace
}  // namespace skyrun::test
