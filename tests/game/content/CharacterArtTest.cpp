// Every character plays with its own head: the arena spawns the selected character's template,
// and everything that template and its face animations draw is that character's own art.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/LevelFixture.h"
#include "game/common/EnumNames.h"
#include "game/content/ArtFiles.h"
#include "game/save/DataStorage.h"
#include "game/templates/CharacterTemplate.h"

namespace skyrun::test {
namespace {

// The art names a head draws: its sprites now and every sprite its animations switch to.
std::set<std::string> ArtDrawnBy(const GameObject& head) {
    // A set, so a sprite that several renderers or animation keys share is kept once and the
    // callers can test membership by name.
    std::set<std::string> art;
    for (const SpriteRenderer* sprite : head.GetComponentsInChildren<SpriteRenderer>(true))
        if (!sprite->sprite().empty()) art.insert(sprite->sprite());
    // Animation keys are read as data, without playing anything, so a sprite that only appears
    // later, such as a hurt or dead face, is collected although no renderer holds it yet.
    for (const Animator* animator : head.GetComponentsInChildren<Animator>(true)) {
        if (!animator->controller()) continue;
        for (const AnimatorState& state : animator->controller()->states) {
            // A state without a clip has no tracks to read; it adds nothing and must be skipped
            // before the clip is dereferenced.
            if (!state.clip) continue;
            for (const AnimationTrack& track : state.clip->tracks)
                for (const AnimationKey& key : track.keys)
                    if (track.property == AnimatedProperty::Sprite && !key.sprite.empty())
                        art.insert(key.sprite);
        }
    }
    return art;
}

class CharacterArtTest : public LevelFixture {};

TEST_F(CharacterArtTest, TheArenaSpawnsEachSelectedCharacterDrawnFromItsOwnArt) {
    // A lower bound: each of these parts must be among the collected names. A character may draw
    // more than these, as long as the extra names pass the group check further down.
    const char* faceParts[] = {"head",    "eyes_open", "eyes_closed", "eyes_hurt", "eyes_dead",
                               "damage1", "damage2",   "damage3",     "spark"};
    for (int index = 0; index < kCharacterCount; ++index) {
        const auto character = static_cast<CharacterNames>(index);
        SCOPED_TRACE(EnumName(character));
        // Both saves must come before StartLevel, because the player it spawns is then compared
        // with this selection. Purchases of earlier rounds of the loop stay in the store.
        Saved().PurchasedCharacter(character);
        Saved().SaveSelectedCharacter(character);
        StartLevel();
        EXPECT_EQ(player->characterName, character);
        // The slash makes the prefix a whole folder: with the group "characters/robot/", a name
        // such as "characters/robot2/head" would not pass as the robot's own.
        const std::string group = CharacterTemplate::Look(character).artGroup + "/";
        const std::set<std::string> art = ArtDrawnBy(player->gameObject());
        for (const char* part : faceParts) EXPECT_TRUE(art.count(group + part)) << part;
        for (const std::string& name : art) {
            // rfind with start 0 can match at position 0 alone, so this is a starts-with test: it
            // yields 0 for the character's own art and npos for anything else.
            EXPECT_EQ(name.rfind(group, 0), 0u) << name << " is not from " << group;
            EXPECT_EQ(ArtProblem(name), "");
        }
    }
}

TEST(CharacterArt, NoTwoCharactersShareAHeadDrawing) {
    std::set<std::string> heads;
    for (int index = 0; index < kCharacterCount; ++index) {
        const auto character = static_cast<CharacterNames>(index);
        std::ifstream file(ArtFile(CharacterTemplate::Look(character).artGroup + "/head"));
        std::stringstream text;
        text << file.rdbuf();
        // The whole file text is the set element, so insert reports false when an earlier
        // character's head has exactly the same bytes. Two files that differ in spacing alone
        // count as different.
        EXPECT_TRUE(heads.insert(text.str()).second) << EnumName(character) << " repeats a head";
    }
}

TEST(CharacterArt, TheArtCheckCatchesMissingBrokenAndEmptyFiles) {
    struct Case {
        const char* svg;
        const char* problem;
    };
    // The first drawing is the good one, and its expected problem is the empty string. The others
    // each lose something: the shape, the view box, the end of the document, or the markup
    // altogether.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
         R"(<rect width="10" height="10" fill="#2A2A33"/></svg>)",
         ""},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"></svg>)",
         "rasterises to nothing"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="10" height="10"/></svg>)",
         "no view box"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width=)",
         "not an SVG document"},
        {"PNG", "not an SVG document"},
    };
    for (const Case& c : cases) EXPECT_EQ(SvgProblem(c.svg), c.problem) << c.svg;
    // Unlike SvgProblem, which is given the SVG text, ArtProblem is given an art name and puts
    // that name in front of its message.
    EXPECT_EQ(ArtProblem("characters/robot/head"), "");
    EXPECT_EQ(ArtProblem("characters/robot/no_such_part"),
              "characters/robot/no_such_part: no such file");
}

}  // namespace
}  // namespace skyrun::test
