// Every sound the game code asks for by name is one the synthesiser makes: the names written
// in the sources as SoundBank::Get("..."), PlaySound("..."), a `...Sound`/`...Clip` field or
// constant set to "...", a `...Sounds` list, and the numbered sets of SoundBank::Numbered.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/SoundNames.h"

#include "support/GameSources.h"

namespace skyrun::test {
namespace {

namespace fs = std::filesystem;

// One name the sources ask for, with its place for the failure message.
struct SoundUse {
    std::string name;   // for a numbered set, its first member
    std::string where;  // file:line
};

std::string LineOf(const std::string& text, std::ptrdiff_t at, const std::string& file) {
    return file + ":" + std::to_string(1 + std::count(text.begin(), text.begin() + at, '\n'));
}

// The literal sound names in `text`.
std::vector<SoundUse> SoundsIn(const std::string& text, const std::string& file) {
    // Two alternatives, each with its own group: a call with the name as first argument fills
    // group 1, an assignment to a name ending in Sound or Clip fills group 2. The ending is
    // case-sensitive and must come right before the equals sign, so kMusicMixer = "..." is not
    // taken.
    static const std::regex single(
        R"re((?:SoundBank::Get|PlaySound)\(\s*"([^"]+)"|\b\w*(?:Sound|Clip)\s*=\s*"([^"]+)")re");
    static const std::regex numbered(R"re(SoundBank::Numbered\(\s*"([^"]+)")re");
    // The list body runs to the first closing brace and may span lines. The pattern below then
    // picks the quoted names out of it.
    static const std::regex list(R"re(\b\w*Sounds\s*=\s*\{([^}]*)\})re");
    static const std::regex quoted(R"re("([^"]+)")re");
    std::vector<SoundUse> uses;
    // Exactly one of the two groups takes part in a match, and `matched` tells which.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), single);
         it != std::sregex_iterator(); ++it)
        uses.push_back({(*it)[1].matched ? (*it)[1].str() : (*it)[2].str(),
                        LineOf(text, it->position(), file)});
    // Only the stem is in the source, so the first member stands for the set: "footstep" is looked
    // up as "footstep_1".
    for (auto it = std::sregex_iterator(text.begin(), text.end(), numbered);
         it != std::sregex_iterator(); ++it)
        uses.push_back({(*it)[1].str() + "_1", LineOf(text, it->position(), file)});
    for (auto it = std::sregex_iterator(text.begin(), text.end(), list);
         it != std::sregex_iterator(); ++it) {
        const std::string items = (*it)[1].str();
        // Names from a list share the line where the list begins, even when they stand on later
        // lines.
        for (auto q = std::sregex_iterator(items.begin(), items.end(), quoted);
             q != std::sregex_iterator(); ++q)
            uses.push_back({(*q)[1].str(), LineOf(text, it->position(), file)});
    }
    // The order is by form, not by place: calls and assignments first, then numbered sets, then
    // lists. The scan test compares in this order, so a case mixing forms must list its names that
    // way.
    return uses;
}

std::vector<SoundUse> SoundsInGameSources() {
    std::vector<SoundUse> uses;
    test::ForEachGameSource([&uses](const std::string& text, const std::string& file) {
        const std::vector<SoundUse> found = SoundsIn(text, file);
        uses.insert(uses.end(), found.begin(), found.end());
    });
    return uses;
}

TEST(SoundUseScan, FindsLiteralNamesOfEveryFormAndSkipsComputedOnes) {
    struct Case {
        const char* source;
        std::vector<std::string> names;
    };
    // The last case finds nothing: a variable and a concatenation have no quote after the bracket,
    // and the mixer's name has neither of the two endings.
    const Case cases[] = {
        {R"(audio->PlaySound("coin"); SoundBank::Get( "wind");)", {"coin", "wind"}},
        {R"(player.hitSound = "hit"; static constexpr const char* kGameMusicClip = "music";)",
         {"hit", "music"}},
        {"enemy.attackSounds = {\"shot_rifle\",\n \"shot_sniper\"};", {"shot_rifle", "shot_sniper"}},
        {R"(SoundBank::Numbered("footstep");)", {"footstep_1"}},
        {R"(PlaySound(name); SoundBank::Get(prefix + "_x"); kMusicMixer = "GameMusic";)", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const SoundUse& use : SoundsIn(c.source, "case")) names.push_back(use.name);
        EXPECT_EQ(names, c.names) << c.source;
    }
    EXPECT_EQ(SoundsIn("\n\nPlaySound(\"coin\")", "f.cpp").front().where, "f.cpp:3");
}

TEST(SoundUse, EverySoundNamedInTheGameSourcesIsMadeByTheSynthesiser) {
    const std::set<std::string> sounds = SynthesisedSoundNames();
    // With no synthesised names every use would fail, so the test stops here with one clear
    // failure.
    ASSERT_FALSE(sounds.empty());
    const std::vector<SoundUse> uses = SoundsInGameSources();
    // Names known to be in the code must have been found, or the scan looks in the wrong place.
    for (const char* known : {"button_click", "hit", "music_game"})
        EXPECT_TRUE(std::any_of(uses.begin(), uses.end(),
                                [known](const SoundUse& u) { return u.name == known; }))
            << known;
    // Each unknown name is reported with its place, and the loop carries on to the next.
    for (const SoundUse& use : uses)
        EXPECT_TRUE(sounds.contains(use.name)) << "\"" << use.name << "\" used at " << use.where;
}

}  // namespace
}  // namespace skyrun::test
