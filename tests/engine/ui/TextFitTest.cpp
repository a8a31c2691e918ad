/*
 * Checks word-breaking in text layout and the shrinking of text to a box. Boxes are shares of a
 * string's own measured one-line size, so the expectations follow the font's metrics.
 */
#include "engine/ui/TextFit.h"

#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"

namespace skyrun {
namespace {

// A box at the size the text takes at `size` (one line, no wrap).
Vec2 BoxOf(const char* text, int size) {
    return FontLibrary::Shared().Layout(text, {"", size}, nullptr).size;
}

// At 80% of its own width the word cannot stand on one line, so layout breaks inside it and clears
// wordsWhole; a space gives it a clean break. The 400 of height leaves room for the second line,
// so Fits refuses because of the split alone.
TEST(TextFitTest, AWordWiderThanTheBoxIsSplitAndDoesNotFit) {
    FontLibrary& fonts = FontLibrary::Shared();
    const Vec2 word = BoxOf("Hauptmenü", 40);
    const TextLayout split = fonts.Layout("Hauptmenü", {"", 40, word.x * 0.8f}, nullptr);
    EXPECT_FALSE(split.wordsWhole);
    EXPECT_TRUE(fonts.Layout("Haupt menü", {"", 40, word.x * 0.8f}, nullptr).wordsWhole);
    EXPECT_TRUE(fonts.Layout("点击开始游戏点击开始游戏", {"", 40, 60.0f}, nullptr).wordsWhole)
        << "Chinese breaks between any two characters";
    EXPECT_FALSE(TextFit::Fits(fonts, "Hauptmenü", {"", 40, word.x * 0.8f}, {word.x * 0.8f, 400}));
}

struct FitCase {
    const char* what;
    const char* text;
    float widthShare;   // of the text's one-line width at 40
    float heightShare;  // of its one-line height at 40
    int smallest;
    int expectedAtMost;
    int expectedAtLeast;
};

TEST(TextFitTest, ShrinksOnlyAsFarAsTheBoxNeeds) {
    // Width 0.7 asks for about 40 * 0.7 = 28, hence the range 24 to 29. Width 0.1 would ask for
    // about 4, so the result stops at 30.
    const FitCase cases[] = {
        {"fits as it is", "Main menu", 1.2f, 1.2f, 20, 40, 40},
        {"a long word shrinks to the width", "Hauptmenü", 0.7f, 3.0f, 10, 29, 24},
        {"a sentence wraps before it shrinks", "Get more followers now", 0.6f, 2.2f, 10, 40, 40},
        {"never below the smallest", "Hauptmenü", 0.1f, 0.1f, 30, 30, 30},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 line = BoxOf(c.text, 40);
        const Vec2 box{line.x * c.widthShare, line.y * c.heightShare};
        const int size =
            TextFit::FittedSize(FontLibrary::Shared(), c.text, {"", 40, box.x}, box, c.smallest);
        EXPECT_LE(size, c.expectedAtMost);
        EXPECT_GE(size, c.expectedAtLeast);
        // At the smallest size the text may still overflow, as in the last row, so that result is
        // not checked for fit.
        if (size > c.smallest || c.smallest == 40)
            EXPECT_TRUE(TextFit::Fits(FontLibrary::Shared(), c.text, {"", size, box.x}, box));
    }
}

}  // namespace
}  // namespace skyrun
