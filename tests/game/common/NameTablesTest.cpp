// Names the code spells in one place: the tags, and the two spellings of every character and
// follower that saved keys depend on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/common/NameSpellings.h"
#include "game/common/Tags.h"

namespace skyrun {
namespace {

namespace fs = std::filesystem;

// "file:line" of every tag written as a string literal in a game source.
std::vector<std::string> LiteralTagsInGameSources() {
    // Matches either call when a quote follows the bracket. The \s* also spans line breaks, so a
    // call wrapped onto the next line is found, while an argument such as Tags::kStar is not
    // matched.
    static const std::regex literalTag(R"re((SetTag|CompareTag)\(\s*")re");
    // The folder above the content folder holds the game sources. The scan stays inside its "game"
    // folder, so tests may use literals.
    const fs::path root = fs::path(SKYRUN_CONTENT_DIR).parent_path();
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / "game")) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h"))
            continue;
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        // The text needs a name of its own, because the regex iterators point into it for the
        // whole loop.
        const std::string text = buffer.str();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literalTag);
             it != std::sregex_iterator(); ++it) {
            const long line = 1 + std::count(text.begin(), text.begin() + it->position(), '\n');
            found.push_back(fs::relative(path, root).string() + ":" + std::to_string(line));
        }
    }
    return found;
}

TEST(TagsTest, EveryTagComesFromTheTagsHeader) {
    // An empty list passes, and each literal found is reported as a failure of its own.
    for (const std::string& where : LiteralTagsInGameSources())
        ADD_FAILURE() << where << ": tag written as a literal; add it to game/common/Tags.h";
}

TEST(TagsTest, ShotsAreFoundByTagAndOnlyThunderElectrocutes) {
    std::set<std::string_view> seen;
    for (const Tags::ShotTag& shot : Tags::kShots) {
        EXPECT_TRUE(seen.insert(shot.tag).second) << shot.tag << " listed twice";
        // Compares addresses, so the lookup must return this very row of the table and not a copy
        // or another row with the same tag.
        ASSERT_EQ(Tags::FindShot(shot.tag), &shot) << shot.tag;
        EXPECT_EQ(shot.electrocutes, shot.tag == Tags::kThunder) << shot.tag;
    }
    // Tags that are not shots, unlisted text and empty text must all give null.
    for (const char* other : {Tags::kPlayer, Tags::kStar, Tags::kLootBox, Tags::kGround, "bullet", ""})
        EXPECT_EQ(Tags::FindShot(other), nullptr) << other;
}

// Own names and key words are collected in separate sets, because one name may well appear in both
// columns, but neither column may repeat a value.
template <std::size_t N>
void ExpectDistinct(const std::array<NameSpelling, N>& table, const char* what) {
    std::set<std::string_view> own;
    std::set<std::string_view> keyWords;
    for (const NameSpelling& row : table) {
        EXPECT_TRUE(own.insert(row.own).second) << what << " name " << row.own << " twice";
        EXPECT_TRUE(keyWords.insert(row.keyWord).second) << what << " key word " << row.keyWord;
    }
}

TEST(NameSpellingsTest, OnlyCezarIsSpeltTwoWaysAndNoNameRepeats) {
    ExpectDistinct(kCharacterSpellings, "character");
    ExpectDistinct(kFollowerSpellings, "follower");
    for (std::size_t i = 0; i < kCharacterSpellings.size(); ++i) {
        const NameSpelling& row = kCharacterSpellings[i];
        const bool cezar = static_cast<CharacterNames>(i) == CharacterNames::Cezar;
        // Works both ways: the row for Cezar must have two different spellings and every other row
        // must have equal ones. The row's position is its enum value, so the table must keep the
        // enum's order.
        EXPECT_EQ(row.own != row.keyWord, cezar) << row.own;
    }
    EXPECT_EQ(kCharacterSpellings[static_cast<int>(CharacterNames::Cezar)].keyWord, "Caezar");
    for (const NameSpelling& row : kFollowerSpellings) EXPECT_EQ(row.own, row.keyWord);
}

}  // namespace
}  // namespace skyrun
