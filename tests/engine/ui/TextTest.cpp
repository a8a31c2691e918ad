/*
 * Covers text from font to pixel. The first tests call the shared font library directly and check
 * measuring, wrapping and fallback without any scene. The later ones use labels in a canvas: how
 * phrase keys are resolved and stored, what the label copies, and where its ink lands. The phrase
 * resolver is shared by the labels and outlives a single test, so a test that sets one clears it
 * at its end.
 */
#include <gtest/gtest.h>

#include "../render/OffscreenFixture.h"
#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Text.h"

namespace skyrun::test {
namespace {

TEST(FontLibraryTest, TextMeasuresNonEmptyInEveryLanguageOfThePhraseTable) {
    const struct {
        const char* language;
        const char* text;
    } samples[] = {
        {"English", "Tap to play"},
        {"ChineseSimplified", "点击开始游戏"},
        {"ChineseTraditional", "點擊開始遊戲"},
        {"German", "Zum Spielen tippen – Größe"},
        {"Spanish", "Toca para jugar, ¡año!"},
        {"French", "Touchez pour jouer, élève"},
        {"Italian", "Tocca per giocare, città"},
        {"Japanese", "タップしてプレイ、ゲーム開始"},
        {"Portuguese(Brazil)", "Toque para jogar, ação"},
    };
    // One capture spans the whole loop, so a glyph without a font in any of the languages fails
    // the check after it.
    LogCapture log;
    for (const auto& s : samples) {
        const TextLayout layout = FontLibrary::Shared().Layout(s.text, {"", 32}, nullptr);
        EXPECT_GT(layout.size.x, 0.0f) << s.language;
        EXPECT_GT(layout.size.y, 0.0f) << s.language;
        // The shortest samples have six characters. A bar of four catches text that has largely
        // gone missing without fixing the exact number of glyphs.
        EXPECT_GE(layout.glyphs.size(), 4u) << s.language;
    }
    EXPECT_FALSE(log.Contains("no installed font")) << "a glyph had no font";
}

TEST(FontLibraryTest, WrapsAtTheWidthAndBreaksChineseBetweenCharacters) {
    FontLibrary& fonts = FontLibrary::Shared();
    // Measured unwrapped first, so the limit below is a share of the real width and the test holds
    // whichever font the machine supplies.
    const TextLayout one = fonts.Layout("one two three four five", {"", 20}, nullptr);
    EXPECT_EQ(one.lineCount, 1);
    const TextLayout wrapped =
        fonts.Layout("one two three four five", {"", 20, one.size.x * 0.4f}, nullptr);
    // Each line holds at most 0.4 of the full width, and 1 / 0.4 = 2.5, so at least three lines
    // are needed.
    EXPECT_GE(wrapped.lineCount, 3);
    for (const GlyphQuad& g : wrapped.glyphs) EXPECT_LE(g.rect.x, one.size.x * 0.4f);
    // There are no spaces here to break at. Twelve characters at size 20 need far more than 60
    // across, so the lines can only come from breaks between characters.
    const TextLayout chinese = fonts.Layout("点击开始游戏点击开始游戏", {"", 20, 60.0f}, nullptr);
    EXPECT_GE(chinese.lineCount, 3);
    EXPECT_EQ(fonts.Layout("a\nb", {"", 20}, nullptr).lineCount, 2);
}

TEST(FontLibraryTest, AFontTheMachineLacksFallsBackWithOneWarning) {
    LogCapture log;
    const TextLayout layout =
        FontLibrary::Shared().Layout("Hello", {"No Such Font Family XYZ", 24}, nullptr);
    EXPECT_GT(layout.size.x, 0.0f);
    EXPECT_TRUE(log.Contains("No Such Font Family XYZ"));
    // Different text in the same missing font: the warning goes with the font, not with the string
    // laid out.
    FontLibrary::Shared().Layout("Again", {"No Such Font Family XYZ", 24}, nullptr);
    int warnings = 0;
    for (const LogLine& line : log.Lines())
        warnings += line.text.find("No Such Font") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

class TextTest : public OffscreenFixture {};

TEST_F(TextTest, PhraseLabelsShowTheResolvedTextAndRefreshOnLanguageChange) {
    // The resolver reads this variable by reference, so assigning to it later stands for the
    // player changing the language.
    std::string language = "English";
    Text::SetPhraseResolver(
        [&](std::string_view key) { return std::string(key) + "@" + language; });
    GameObject* canvas = MakeCanvas();
    auto* text = MakeElement(canvas, {0, 0}, {800, 200})->AddComponent<Text>();
    text->SetPhrase("Spinner/Ready");
    EXPECT_EQ(text->text(), "Spinner/Ready@English");
    language = "German";
    // The label stores the resolved text, so a change of language does not show until
    // PhrasesChanged has the phrases looked up again.
    EXPECT_EQ(text->text(), "Spinner/Ready@English");
    Text::PhrasesChanged();
    EXPECT_EQ(text->text(), "Spinner/Ready@German");
    text->SetText("+50");
    EXPECT_EQ(text->text(), "+50");
    // The resolver refers to a local of this test and would be left dangling for the next label
    // that resolves a phrase.
    Text::SetPhraseResolver(nullptr);
}

// A label keeps its own copy of what it shows and of its key and face, whatever they were
// made from, and its buffer, reused between texts, never shows part of an earlier one.
TEST_F(TextTest, LabelsKeepTheirTextKeyAndFaceWhateverTheyWereMadeFrom) {
    Text::SetPhraseResolver([](std::string_view key) { return "<" + std::string(key) + ">"; });
    auto* text = MakeElement(MakeCanvas(), {0, 0}, {800, 200})->AddComponent<Text>();
    {
        std::string key = "Arena/A phrase key longer than a short string";
        std::string face = "DejaVu Sans:bold condensed";
        text->SetPhrase(key);
        text->font = face;
        // Overwrites the characters in place at the same length. A label that had kept a view of
        // the string would now show a row of x, and after this block it would point at freed
        // memory.
        key.assign(key.size(), 'x');
        face.assign(face.size(), 'x');
    }
    EXPECT_EQ(text->phraseKey(), "Arena/A phrase key longer than a short string");
    EXPECT_EQ(text->text(), "<Arena/A phrase key longer than a short string>");
    EXPECT_EQ(text->shownFont(), "DejaVu Sans:bold condensed");

    // Set from its own text, a phrase label turns literal and shows the same.
    text->SetText(text->text());
    // Setting literal text drops the key, so a later change of language has nothing left to look
    // up.
    EXPECT_EQ(text->phraseKey(), "");
    EXPECT_EQ(text->text(), "<Arena/A phrase key longer than a short string>");

    // The order matters: long, short, empty, then a little longer. Characters left in the reused
    // buffer from an earlier text would show up behind a shorter one.
    const struct {
        const char* set;
        const char* shows;
    } steps[] = {
        {"+1250 points for the last of the stars", "+1250 points for the last of the stars"},
        {"+5", "+5"},
        {"", ""},
        {"+120", "+120"},
    };
    for (const auto& step : steps) {
        // The string is a temporary that dies with this statement, so the label must have made its
        // copy by then.
        text->SetText(std::string(step.set));
        EXPECT_EQ(text->text(), step.shows);
    }
    // From a piece of its own text: the buffer is both the source and the target.
    text->SetText(std::string_view(text->text()).substr(1));
    // The last step left "+120", and dropping its first character gives "120". Source and target
    // overlap, so clearing the buffer before copying would lose the text.
    EXPECT_EQ(text->text(), "120");
    Text::SetPhraseResolver(nullptr);
}

TEST_F(TextTest, LabelsDrawInkWhereTheTextIsAligned) {
    MakeCamera();
    GameObject* canvas = MakeCanvas();
    auto* text = MakeElement(canvas, {0, 0}, {1920, 1080})->AddComponent<Text>();
    // Full blocks fill their cells with ink, so a single pixel inside the line is sure to be dark.
    text->SetText("██████");
    text->fontSize = 120;
    text->color = Color::Black();
    text->alignment = TextAnchor::UpperLeft;
    Frames(1);
    // Pixel rows count up from the bottom: 170 of 180 is near the top. The line is 120 reference
    // units high, about 20 pixels, which leaves the opposite corner white.
    EXPECT_TRUE(Near(PixelAt(8, 170), Color::Black()));
    EXPECT_TRUE(Near(PixelAt(300, 10), Color::White()));
    // Changed after the label has been drawn once, so the next frame must lay it out again; the
    // old corner is checked to be clear.
    text->alignment = TextAnchor::LowerRight;
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(312, 8), Color::Black()));
    EXPECT_TRUE(Near(PixelAt(8, 170), Color::White()));
}

class FrameTimeLabel : public Component, public IGuiDrawer {
public:
    // The drawer list is given a plain pointer to this component, so it is added and removed
    // together with the component's enabled state.
    void OnEnable() override { GUI::AddDrawer(this); }
    void OnDisable() override { GUI::RemoveDrawer(this); }
    void OnGUI() override {
        GUI::Label({0, 0, 320, 40}, "█████", {.fontSize = 30, .textColor = Color::Black()});
    }
};

TEST_F(TextTest, ImmediateModeLabelDrawsAtTheTopLeft) {
    MakeCamera();
    world().CreateObject("fps")->AddComponent<FrameTimeLabel>();
    Frames(1);
    // The label's rectangle starts at y = 0 and shows up in row 170: immediate mode measures down
    // from the top, while pixel rows count up.
    EXPECT_TRUE(Near(PixelAt(6, 170), Color::Black()));
    EXPECT_TRUE(Near(PixelAt(6, 90), Color::White()));
}

}  // namespace
}  // namespace skyrun::test
