// Every hint card of the tutorial holds its whole text in every language: the hint and, on a
// desktop, the line naming the keys, each inside its box on the card.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/fakes/PlatformFakes.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/TutorialManager.h"
#include "game/templates/TutorialPanels.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

class TutorialHintFitTest : public AppFixture {
protected:
    TutorialHintFitTest() {
        // The resolver is shared by all Text objects and captures this fixture.
        Text::SetPhraseResolver(
            [this](std::string_view key) { return fakes.localization.Translate(key); });
    }
    // Runs before the fakes member is destroyed, so no text can call a resolver whose fixture is
    // gone.
    ~TutorialHintFitTest() override { Text::SetPhraseResolver(nullptr); }

    PlatformFakes fakes;
};

TEST_F(TutorialHintFitTest, EveryHintFitsItsCardInEveryLanguage) {
    int checked = 0;
    for (const bool keys : {false, true}) {
        auto* tutorial = world().CreateObject("Tutorial")->AddComponent<TutorialManager>();
        TutorialPanels::BuildHints(world(), *tutorial, keys);
        GameObject& hints = *world().Find("Tutorial Hints");
        for (const std::string& language : fakes.localization.Languages()) {
            fakes.localization.SetCurrentLanguage(language);
            // The texts must take up the new language before they are measured, or the previous
            // one would be checked again.
            Text::PhrasesChanged();
            for (Text* text : hints.GetComponentsInChildren<Text>(true)) {
                const Rect box = text->rectTransform().rect();
                // A wrapping text is laid out at its box's width, so too many words show up as
                // height. One that does not wrap gets width 0, and its excess shows up as width.
                const TextLayout ink =
                    FontLibrary::Shared().Layout(text->text(),
                                                 {text->shownFont().str(), text->fontSize,
                                                  text->wrap ? box.width : 0.0f, text->lineSpacing},
                                                 nullptr);
                const std::string where = text->transform().parent()->gameObject().name() + "/" +
                                          text->gameObject().name() + " in " + language + ": " +
                                          text->text();
                EXPECT_LE(ink.size.x, box.width + 0.5f) << where;
                EXPECT_LE(ink.size.y, box.height + 0.5f) << where;
                ++checked;
            }
        }
        // The frame after the two calls lets the destruction take effect, so the next pass finds
        // its own "Tutorial Hints" and not the old ones.
        Destroy(&hints);
        Destroy(&tutorial->gameObject());
        Frames(1);
    }
    // Guards against loops that pass by finding nothing: nine languages with four texts on touch
    // and seven with keys make 99.
    EXPECT_GE(checked, 9 * (4 + 7)) << "every hint and key line in every language";
}

}  // namespace
}  // namespace skyrun::test
