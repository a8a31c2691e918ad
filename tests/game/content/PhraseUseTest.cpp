// Every phrase key the game shows is in the phrase table: the keys written in the sources as
// SetPhrase("...") or Phrase("..."), and the keys of the labels the built scenes hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/PhraseTable.h"
#include "engine/ui/Text.h"
#include "game/arena/GameOverScript.h"
#include "game/arena/LevelFixture.h"
#include "game/catalogue/CatalogueView.h"
#include "game/scenes/CatalogueScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/StartupScene.h"
#include "game/scenes/TutorialScene.h"
#include "game/services/DemoAdPanel.h"

#include "support/GameSources.h"

namespace skyrun::test {
namespace {

namespace fs = std::filesystem;

struct KeyUse {
    std::string key;
    std::string where;  // file:line
};

// The table is loaded on the first call and then shared by the tests that follow, which is fine
// because it is const.
const PhraseTable& Table() {
    static const PhraseTable table =
        PhraseTable::Load(fs::path(SKYRUN_CONTENT_DIR) / "text" / "phrases.csv");
    return table;
}

// The literal keys of SetPhrase("...") and Phrase("...") in `text`.
std::vector<KeyUse> KeysIn(const std::string& text, const std::string& file) {
    // "Phrase(" is also the tail of "SetPhrase(", so one pattern finds both forms. The quote must
    // follow the bracket, with at most white space or line breaks between, which leaves out
    // computed keys. Inside the quotes a backslash is taken together with the character after it,
    // so an escaped quote does not end the key.
    static const std::regex call(R"re(Phrase\(\s*"((?:[^"\\]|\\.)*)")re");
    std::vector<KeyUse> uses;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call);
         it != std::sregex_iterator(); ++it) {
        const auto at = text.begin() + it->position();
        // The line is that of the word Phrase, even when the key itself stands on a later line: it
        // is one more than the number of line breaks before the match.
        const long line = 1 + std::count(text.begin(), at, '\n');
        // Group 1 is the key without its quotes. Escapes stay as they are written in the source
        // and are not turned into the characters they stand for.
        uses.push_back({(*it)[1].str(), file + ":" + std::to_string(line)});
    }
    return uses;
}

std::vector<KeyUse> KeysInGameSources() {
    std::vector<KeyUse> uses;
    // The callback runs once per source file and appends to the captured list, so the result holds
    // repeated keys once for each place they are used.
    test::ForEachGameSource([&uses](const std::string& text, const std::string& file) {
        const std::vector<KeyUse> found = KeysIn(text, file);
        uses.insert(uses.end(), found.begin(), found.end());
    });
    return uses;
}

TEST(PhraseUseScan, FindsLiteralKeysOfBothFormsAndSkipsComputedOnes) {
    struct Case {
        const char* source;
        std::vector<std::string> keys;
    };
    // The second source has a line break between bracket and key. In the third, the brackets are
    // followed by "key" and "std::string", not by a quote, so nothing is found. The fourth shows
    // that an escaped quote stays inside the key and that two calls on one line are both found.
    const Case cases[] = {
        {R"(text->SetPhrase("Game/Paused");)", {"Game/Paused"}},
        {"AddText(root, \"Title\", Phrase(\n    \"Game/Revive/Title\"), box, 80);",
         {"Game/Revive/Title"}},
        {R"(a.SetPhrase(key); b.SetPhrase(std::string("x") + y);)", {}},
        {R"(Phrase("A \"quoted\" key"); SetPhrase("B");)", {R"(A \"quoted\" key)", "B"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> keys;
        for (const KeyUse& use : KeysIn(c.source, "case")) keys.push_back(use.key);
        EXPECT_EQ(keys, c.keys) << c.source;
    }
    EXPECT_EQ(KeysIn("\n\nSetPhrase(\"K\")", "f.cpp").front().where, "f.cpp:3");
}

TEST(PhraseUse, EveryKeyWrittenInTheGameSourcesIsInThePhraseTable) {
    // Stops here on an empty table, which would otherwise report each key in the sources as
    // missing and hide the real cause.
    ASSERT_GT(Table().Size(), 0u);
    const std::vector<KeyUse> uses = KeysInGameSources();
    // The arena's own labels must have been found, or the scan is looking in the wrong place.
    const auto found = [&uses](const char* key) {
        return std::any_of(uses.begin(), uses.end(),
                           [key](const KeyUse& u) { return u.key == key; });
    };
    EXPECT_TRUE(found("Game/Paused"));
    EXPECT_TRUE(found("Game/Revive/Title"));
    // EXPECT rather than ASSERT, so one run lists all the missing keys with their places.
    for (const KeyUse& use : uses)
        EXPECT_TRUE(Table().HasKey(use.key)) << "\"" << use.key << "\" used at " << use.where;
}

// The built scenes: every label showing a phrase, shown or not, has its key in the table.
class PhraseUseSceneTest : public LevelFixture {
protected:
    static void ExpectKnown(const std::vector<Text*>& texts, const std::string& where) {
        for (const Text* text : texts) {
            // A label without a phrase key shows text that was not looked up, so there is nothing
            // to check.
            if (text->phraseKey().empty()) continue;
            EXPECT_TRUE(Table().HasKey(text->phraseKey()))
                << "\"" << text->phraseKey() << "\" on " << text->gameObject().name() << " in "
                << where;
        }
    }
    // A null root gives an empty list instead of a crash; a panel that is not there then shows up
    // as too few labels in the count check.
    static std::vector<Text*> TextsUnder(const GameObject* root) {
        return root ? root->GetComponentsInChildren<Text>(true) : std::vector<Text*>{};
    }
};

TEST_F(PhraseUseSceneTest, LevelLabelsAndTheDemoAdPanelUseKnownKeys) {
    StartLevel();
    std::vector<Text*> texts = TextsUnder(world().Find("HUD"));
    // The list type is spelled out because the wiring mixes handles, whose Get() gives the object,
    // with components, whose object's address is taken.
    for (const GameObject* panel : std::initializer_list<const GameObject*>{
             game->wiring.pausePanel.Get(), game->wiring.revivePanel.Get(),
             &game->wiring.gameoverPanelLeft->gameObject(), &game->wiring.gameoverPanelRight->gameObject(),
             &game->wiring.cataloguePanel->gameObject()}) {
        const std::vector<Text*> more = TextsUnder(panel);
        texts.insert(texts.end(), more.begin(), more.end());
    }
    // Guards against passing on nothing: with few or no labels collected, the key check below
    // would succeed without having tested the panels.
    EXPECT_GE(texts.size(), 15u) << "the panels' labels were not reached";
    ExpectKnown(texts, "Level");
    // The ad panel is made after the level's labels are checked, and its own are reported under a
    // separate name.
    DemoAdPanel* ad = DemoAdPanel::Show(nullptr, nullptr);
    ExpectKnown(TextsUnder(&ad->gameObject()), "the demo ad");
}

TEST_F(PhraseUseSceneTest, FrontEndSceneLabelsUseKnownKeys) {
    // A scene is registered before it is loaded by name. The load is asserted, because after a
    // failed one the labels found would belong to the scene before.
    MainMenuScene::Register();
    ASSERT_TRUE(world().LoadSceneNow(MainMenuScene::kName));
    ExpectKnown(world().FindObjectsOfType<Text>(), "Main Menu");
    // The same scene name is registered anew before each load, so the labels of both variants are
    // checked.
    for (const bool developer : {false, true}) {
        StartupScene::Register({.developer = developer});
        ASSERT_TRUE(world().LoadSceneNow(StartupScene::kName));
        ExpectKnown(world().FindObjectsOfType<Text>(), developer ? "developer start" : "start-up");
    }
    CatalogueScene::Register();
    ASSERT_TRUE(world().LoadSceneNow(CatalogueScene::kName));
    ExpectKnown(world().FindObjectsOfType<Text>(), "Catalogue_world");
    for (const bool desktop : {false, true}) {
        // Registered once per control scheme, like the start-up scene, since the options are fixed
        // at registration.
        TutorialScene::Register({.desktopControls = desktop});
        ASSERT_TRUE(world().LoadSceneNow(TutorialScene::kName));
        ExpectKnown(world().FindObjectsOfType<Text>(), desktop ? "desktop tutorial" : "tutorial");
    }
}

}  // namespace
}  // namespace skyrun::test
