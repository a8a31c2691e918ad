// The character and follower cards in every language: on either side of every card each label,
// button and picture sits on the paper clear of the tape and the torn edges, no two of them
// overlap, and every text's ink fits its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/fakes/PlatformFakes.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterCardScript.h"
#include "game/characters/CharacterScreenFixture.h"
#include "game/characters/FollowerCardScript.h"
#include "game/templates/SelectionCards.h"

namespace skyrun::test {
namespace {

// Where the card's art ("ui/panel", 600x480) leaves plain paper: its tape reaches 46 down from
// the top, its torn edges 30 in from the top and bottom and 28 in from the sides.
constexpr float kTapeBottom = 46.0f / 480.0f;
constexpr float kTornEdge = 30.0f / 480.0f;
constexpr float kTornSide = 28.0f / 600.0f;

struct Box {
    std::string name;
    float left, bottom, right, top;  // card units from the card's centre
};

std::string Describe(const Box& box) {
    std::ostringstream out;
    out << box.name << " [" << box.left << ", " << box.bottom << " .. " << box.right << ", "
        << box.top << "]";
    return out.str();
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// Shown on its side: it and every parent up to the side are on (the side itself flips).
bool ShownOn(const GameObject& object, const GameObject& side) {
    for (const Transform* t = &object.transform(); t && t != &side.transform(); t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

class SelectionCardLayoutTest : public CharacterScreenFixture {
protected:
    SelectionCardLayoutTest() {
        Text::SetPhraseResolver(
            [this](std::string_view key) { return fakes.localization.Translate(key); });
    }
    ~SelectionCardLayoutTest() override { Text::SetPhraseResolver(nullptr); }

    // A part of a side in card units. Parts hang from the side's centre, so their own rect and
    // position place them whether or not the side has been laid out.
    static Box InCard(const std::string& name, const RectTransform& rect) {
        EXPECT_EQ(rect.anchorMin(), Vec2(0.5f, 0.5f)) << name;
        EXPECT_EQ(rect.anchorMax(), Vec2(0.5f, 0.5f)) << name;
        const Vec2 at = rect.anchoredPosition();
        const Rect r = rect.rect();
        return {name, at.x + r.x, at.y + r.y, at.x + r.x + r.width, at.y + r.y + r.height};
    }

    void CheckSide(const std::string& card, GameObject& side, const std::string& language) {
        const float halfW = SelectionCards::kCardWidth * 0.5f;
        const float halfH = SelectionCards::kCardHeight * 0.5f;
        std::vector<Box> parts;
        for (Graphic* graphic : side.GetComponentsInChildren<Graphic>(true)) {
            GameObject& object = graphic->gameObject();
            if (&object == &side || !ShownOn(object, side)) continue;
            const std::string name = card + "/" + side.name() + "/" + object.name();
            Transform* parent = object.transform().parent();
            // The side is itself a button (a tap flips the card); its children are parts.
            const bool buttonLabel = parent && parent != &side.transform() &&
                                     parent->gameObject().GetComponent<Button>();
            if (auto* text = dynamic_cast<Text*>(graphic)) CheckInkFits(name, *text, language);
            // A button counts as one part with its label; a bar's track lies under its fill.
            if (buttonLabel || object.name().ends_with(" Bar")) continue;
            const Box box = InCard(name, *object.GetComponent<RectTransform>());
            EXPECT_GE(box.left, -halfW * (1.0f - 2.0f * kTornSide)) << Describe(box);
            EXPECT_LE(box.right, halfW * (1.0f - 2.0f * kTornSide)) << Describe(box);
            EXPECT_LE(box.top, halfH * (1.0f - 2.0f * kTapeBottom))
                << Describe(box) << " under the tape";
            EXPECT_GE(box.bottom, -halfH * (1.0f - 2.0f * kTornEdge))
                << Describe(box) << " on the edge";
            parts.push_back(box);
        }
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(Overlap(parts[i], parts[j]))
                    << Describe(parts[i]) << " overlaps " << Describe(parts[j]);
    }

    static void CheckInkFits(const std::string& name, const Text& text,
                             const std::string& language) {
        const Rect box = const_cast<Text&>(text).rectTransform().rect();
        const TextLayout ink = FontLibrary::Shared().Layout(
            text.text(),
            {text.shownFont().str(), text.fontSize, text.wrap ? box.width : 0.0f, text.lineSpacing},
            nullptr);
        EXPECT_LE(ink.size.x, box.width + 0.5f)
            << name << " in " << language << ": " << text.text();
        EXPECT_LE(ink.size.y, box.height + 0.5f)
            << name << " in " << language << ": " << text.text();
    }

    // Every card of the shown list.
    template <typename Card>
    void CheckCards(const std::string& language) {
        for (Card* card : world().FindObjectsOfType<Card>()) {
            Transform& sides = *card->transform().Find("Sides");
            for (const char* side : {"Front", "Back"})
                CheckSide(card->gameObject().name(), sides.Find(side)->gameObject(), language);
        }
    }

    PlatformFakes fakes;
};

TEST_F(SelectionCardLayoutTest, EveryPartOfEveryCardSitsOnThePaperWholeAndApart) {
    Saved().AddCurrencyItem(CurrencyName::KiroCoin, 100000);
    Open();
    // A purchase selects what was bought and closes its list: the lists then hold cards
    // chosen, owned only and still for sale.
    screen->ShowCharacterSelectionList();
    Frames(10);
    CardOf<CharacterCardScript>(CharacterNames::Angel)->Purchase();
    for (const FollowerNames follower : {FollowerNames::Alien, FollowerNames::Happy}) {
        screen->ShowFollowerSelectionList();
        Frames(10);
        CardOf<FollowerCardScript>(follower)->Purchase();
    }
    // The screen is built in the language of the moment, as after a change in the settings.
    for (const std::string& language : fakes.localization.Languages()) {
        fakes.localization.SetCurrentLanguage(language);
        Text::PhrasesChanged();
        Open();
        screen->ShowCharacterSelectionList();
        Frames(30);
        CheckCards<CharacterCardScript>(language);
        screen->HideCharacterSelectionList();
        screen->ShowFollowerSelectionList();
        Frames(30);
        CheckCards<FollowerCardScript>(language);
    }
}

}  // namespace
}  // namespace skyrun::test
