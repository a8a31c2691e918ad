// The small label helpers as a player sees them through language changes: the face by
// language, placeholders filled in translated texts, the frame-time overlay's text and the
// per-store hiding of objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PhraseTable.h"
#include "engine/platform/fakes/PlatformFakes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/devtools/FPSDisplay.h"
#include "game/services/PluginManager.h"
#include "game/session/FreshSession.h"
#include "game/session/GameSession.h"
#include "game/texts/FontSettings.h"
#include "game/texts/LocalizationSetting.h"
#include "game/texts/LocalizeTexts.h"
#include "game/texts/ModifyLocalizedText.h"
#include "game/widgets/DisableInPlatform.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

// Cells belong to languages by position, so the runs of commas matter: only English, German and
// Japanese have a phrase, and the other languages are left empty.
const char* kTable =
    "Key,English,ChineseSimplified,ChineseTraditional,German,Spanish,French,Italian,Japanese,"
    "Portuguese(Brazil)\n"
    "Best,Best: NNNN,,,Rekord: NNNN,,,,最高: NNNN,\n";

// Differs from every face given to FontSettings, so a label showing it has not been given a
// language's face.
constexpr const char* kOwnFace = "Own Face";

// Connects Text to a fake localization the way a running game would: a language change calls the
// listener, which has Text look its phrases up again through the resolver. Both hooks reach into
// this fixture, so the destructor unhooks them while the fakes member is still alive.
class LabelHelpersTest : public test::AppFixture {
protected:
    LabelHelpersTest() : fakes(PhraseTable::Parse(kTable, "phrases.csv")) {
        Text::SetPhraseResolver(
            [this](std::string_view key) { return fakes.localization.Translate(key); });
        listener = fakes.localization.AddLanguageListener([] { Text::PhrasesChanged(); });
        fakes.localization.SetCurrentLanguage("English");
    }
    ~LabelHelpersTest() override {
        fakes.localization.RemoveLanguageListener(listener);
        // The resolver captured this fixture; left in place, the next phrase lookup would call
        // into a destroyed object.
        Text::SetPhraseResolver(nullptr);
        Text::SetPhraseFont(nullptr);
        PluginManager::Reset();
    }

    Text* Label(const char* key) {
        auto* label = world().CreateObject("Label")->AddComponent<Text>();
        label->font = kOwnFace;
        label->SetPhrase(key);
        return label;
    }
    // The frame lets the component start; until then no language has a face and labels show their
    // own.
    void StartFonts() {
        world().CreateObject("Fonts")->AddComponent<FontSettings>()->fonts = {"First", "Second"};
        Frames(1);
    }

    test::FreshSession fresh;
    PlatformFakes fakes;
    ILocalization::ListenerId listener = -1;
};

TEST_F(LabelHelpersTest, PhraseLabelsFollowTheLanguagesFace) {
    Text* label = Label("Best");
    Text* literal = world().CreateObject("Literal")->AddComponent<Text>();
    literal->font = kOwnFace;
    literal->SetText("Gorvik");
    StartFonts();
    // English and Japanese share the first face and German takes the second, so each step also
    // changes the face back or forth.
    const std::vector<std::pair<const char*, const char*>> steps{
        {"English", "First"}, {"German", "Second"}, {"Japanese", "First"}};
    for (const auto& [language, face] : steps) {
        fakes.localization.SetCurrentLanguage(language);
        EXPECT_EQ(label->shownFont(), face) << language;
        EXPECT_EQ(literal->shownFont(), kOwnFace) << "literal texts keep their face";
    }
}

TEST_F(LabelHelpersTest, WithoutAFaceALabelKeepsItsOwn) {
    Text* label = Label("Best");
    FontSettings::SetFont("German");
    // Hooks the font lookup up by hand, since no FontSettings component exists yet to supply any
    // faces.
    Text::SetPhraseFont(&FontSettings::PhraseFont);
    EXPECT_EQ(label->shownFont(), kOwnFace) << "before any FontSettings started";
    // The empty second entry leaves German without a face, so the one chosen for English has to
    // remain.
    world().CreateObject("Fonts")->AddComponent<FontSettings>()->fonts = {"First", ""};
    Frames(1);
    fakes.localization.SetCurrentLanguage("German");
    EXPECT_EQ(label->shownFont(), "First") << "German has no face: the last choice stays";
    FontSettings::SetFont("Klingon");
    EXPECT_EQ(label->shownFont(), "First");
}

TEST_F(LabelHelpersTest, PlaceholdersStayFilledThroughLanguageChanges) {
    Text* label = Label("Best");
    auto* modify = label->gameObject().AddComponent<ModifyLocalizedText>();
    modify->placeHolders = {"NNNN"};
    modify->values = {"00042"};
    Frames(1);
    EXPECT_EQ(label->text(), "Best: 00042");
    // No frame runs between the change and the check, so the placeholder must be filled again as
    // part of the language change itself.
    fakes.localization.SetCurrentLanguage("German");
    EXPECT_EQ(label->text(), "Rekord: 00042");
}

// Pairs are applied one after another, each to the result of the one before: in "A then B", A
// becomes B, giving "B then B", and then every B becomes C. Inserted text is not searched again
// for the same placeholder, or NNNN replaced by NNNNNNNN would never end. An empty placeholder is
// skipped, and one without a matching value stays in the text.
TEST(ModifyLocalizedTextApply, ReplacesInOrderAndSkipsWhatCannotApply) {
    struct Case {
        std::string text;
        std::vector<std::string> holders;
        std::vector<std::string> values;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"NNNN of NNNN", {"NNNN"}, {"3"}, "3 of 3"},
        {"no placeholder", {"NNNN"}, {"3"}, "no placeholder"},
        {"keep", {""}, {"x"}, "keep"},
        {"A then B", {"A", "B"}, {"B", "C"}, "C then C"},
        {"NNNN", {"NNNN"}, {"NNNNNNNN"}, "NNNNNNNN"},
        {"NNNN SSSS", {"NNNN", "SSSS"}, {"1"}, "1 SSSS"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModifyLocalizedText::Apply(c.text, c.holders, c.values), c.expected) << c.text;
}

TEST(FPSDisplayFormat, ShowsFrameTimeAndRateOrADashWhenItCannotDivide) {
    EXPECT_EQ(FPSDisplay::Format(1.0f / 60), "16.7 ms (60 fps)");
    EXPECT_EQ(FPSDisplay::Format(0.0f), "\xE2\x80\x93 ms (\xE2\x80\x93 fps)");
    // NaN needs its own case because every ordering comparison with it is false, so a test such as
    // "not above zero" written as <= 0 would let it through.
    EXPECT_EQ(FPSDisplay::Format(std::nanf("")), "\xE2\x80\x93 ms (\xE2\x80\x93 fps)");
}

TEST_F(LabelHelpersTest, StoreSpecificObjectsAndLabels) {
    // Has to be set before the first frame, in which the components below start and look at the
    // store.
    Session().targetAppStore = TargetAppstore::CafeBazaar;
    GameObject* hidden = world().CreateObject("Leaderboard");
    hidden->AddComponent<DisableInPlatform>()->platformToDisable = TargetAppstore::CafeBazaar;
    GameObject* kept = world().CreateObject("Achievements");
    kept->AddComponent<DisableInPlatform>()->platformToDisable = TargetAppstore::Tarvino_Android;
    auto* setting = world().CreateObject("Localization")->AddComponent<LocalizationSetting>();
    setting->englishFont = "Latin";
    setting->persianFont = "Persian";
    Frames(1);
    Text* label = world().CreateObject("Label")->AddComponent<Text>();
    label->SetText("own");
    auto* texts = label->gameObject().AddComponent<LocalizeTexts>();
    texts->textComponent = label;
    // Only the English text is filled in. This store selects Persian, so the label takes the
    // Persian font but finds no text to replace its own.
    texts->englishText = "Hello";
    Frames(1);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(kept->activeSelf());
    EXPECT_EQ(label->font, "Persian");
    EXPECT_EQ(label->text(), "own") << "an empty Persian text keeps the label's own";
}

}  // namespace
}  // namespace skyrun
