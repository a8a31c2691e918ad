/*
 * Assembles the flipping cards and the scratch icon as object trees and stores the parts that
 * change later in fields of the card or icon script. A card starts in AddCard, which attaches the
 * script, has CardFrame lay out the slot and both sides, then has AddControls fill them; the two
 * public builders add the pictures, names and stats. The sides are found again by name, so
 * CardFrame must run before anything asks for "Front" or "Back". Taps travel back through the
 * button handlers to the script, which holds the selection screen it belongs to.
 */
#include "game/templates/SelectionCards.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/FollowerController.h"
#include "game/characters/CharacterCardScript.h"
#include "game/characters/FollowerCardScript.h"
#include "game/characters/ItemIconScript.h"
#include "game/characters/ItemSelectionManager.h"
#include "game/common/EnumNames.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {

using UF = UiFactory;
constexpr float kW = SelectionCards::kCardWidth;
constexpr float kH = SelectionCards::kCardHeight;
// Heights from the card's centre. The paper of the card's art lies between its tape, which
// reaches a tenth of the card down, and its torn edges, a sixteenth in from the top, the
// bottom and the sides: every part keeps inside with room to spare.
constexpr float kNameY = 160.0f;
// Two lines, for the long names of some languages.
constexpr Vec2 kNameBox{280.0f, 80.0f};
constexpr int kNameFont = 34;
constexpr float kPictureY = 45.0f;
constexpr float kPriceY = -60.0f;
constexpr float kBuyY = -150.0f;
// The front is packed tightly: select spans -160 to -96 and the 76-high flip hint below it spans
// -236 to -160. The paper's lower edge lies at -270 + 540/16 = -236.25, so neither can move down
// or grow without leaving the paper.
constexpr float kSelectY = -128.0f;
// Two lines under the select button, for the long hints of some languages.
constexpr float kFlipY = -198.0f;
// Each stat's label stands over its bar, so the label has the card's whole width.
constexpr float kSpeedY = 2.0f;
// With a 40-high label and a 14-high bar the row covers -35 down to -89, just above the select
// button's top at -96. The speed row ends at -32, so the two rows stay 3 apart.
constexpr float kHealthY = -55.0f;

// Takes its text by value, so the caller's name keeps its capitals for labels and phrase keys. The
// unsigned char parameter matters: std::tolower is undefined for negative values other than EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Gives x from the list's left edge: slot 0 lands at 160 + 40 = 200, slot 1 at 560. The step of
// 360 leaves one gap between neighbours and one before the first card.
Vec2 SlotPosition(int slot) {
    return {kW * 0.5f + SelectionCards::kCardGap +
                static_cast<float>(slot) * (kW + SelectionCards::kCardGap),
            0.0f};
}

// The card's frame, its two sides and the animator that flips them.
GameObject& CardFrame(int slot, SelectionCard& card, int slots) {
    GameObject& frame = card.gameObject();
    auto* rect = frame.GetComponent<RectTransform>();
    // Both anchors sit on the list's left middle, so a wider list doesn't stretch the card or
    // shift its slot.
    rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect->SetSizeDelta({kW, kH});
    rect->SetAnchoredPosition(SlotPosition(slot));
    // The animator goes on this inner object, not the frame, so flipping leaves the card's slot
    // position alone.
    GameObject& sides = UF::Fill(frame, "Sides")->gameObject();
    // A tap on either side turns the card over.
    Ref<SelectionCard> ref = &card;
    for (const bool front : {true, false}) {
        Image* side = UF::AddImage(sides, front ? "Front" : "Back", "ui/panel", {.size = {kW, kH}},
                                   front ? Color::White() : Color::FromHex("#FFF3B0"));
        auto* flip = side->gameObject().AddComponent<Button>();
        flip->targetGraphic = side;
        flip->onClick.AddListener([ref] {
            if (ref) ref->FlipOver();
        });
    }
    card.myAnimator = sides.AddComponent<Animator>();
    // The sides turn over with a quick squeeze.
    card.myAnimator->SetController(AnimatorControllerLoader::Load("card_flip"));
    // Unscaled time lets a card turn over even while game time is slowed or stopped.
    card.myAnimator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // The card's place in the row from 0 to 1: slot 2 of 5 gives 2/4 = 0.5. A lone card takes 0,
    // which avoids dividing by zero.
    card.horizontalPosition =
        slots > 1 ? static_cast<float>(slot) / static_cast<float>(slots - 1) : 0.0f;
    return sides;
}

// The name must be that of a child CardFrame has made, since the result of Find is used without a
// check.
GameObject& Side(GameObject& sides, const char* name) {
    return sides.transform().Find(name)->gameObject();
}

// Price and buy on the back; select, the selected mark and the flip hint on the front.
void AddControls(GameObject& sides, SelectionCard& card, std::function<void()> buy,
                 std::function<void()> select) {
    GameObject& back = Side(sides, "Back");
    card.priceText =
        UF::AddText(back, "Price", "0", {.position = {0, kPriceY}, .size = {280, 60}}, 50, true);
    card.buyButton = &UF::AddButton(back, "Buy", Phrase("Item Selection/Buy"),
                                    {.position = {0, kBuyY}, .size = {240, 96}}, std::move(buy))
                          ->gameObject();
    GameObject& front = Side(sides, "Front");
    card.flipToText = UF::AddText(front, "Flip", Phrase("Item Selection/Flip to buy"),
                                  {.position = {0, kFlipY}, .size = {280, 76}}, 31);
    card.selectButton =
        &UF::AddButton(front, "Select", Phrase("Item Selection/Select"),
                       {.position = {0, kSelectY}, .size = {240, 64}}, std::move(select))
             ->gameObject();
    // Shares the select button's centre, so only one of the two should show at a time; the card
    // starts with the button visible.
    card.selectedText = &UF::AddText(front, "Selected", Phrase("Item Selection/Selected"),
                                     {.position = {0, kSelectY}, .size = {280, 64}}, 40)
                             ->gameObject();
    card.selectedText->SetActive(false);
}

// Writes the bar into `fill`, a reference to the card's own field, so the script can set its
// length later.
void AddStatBar(GameObject& front, const char* name, const Phrase& label, float y,
                Ref<Image>& fill) {
    UF::AddText(front, std::string(name) + " Label", label,
                {.position = {0, y}, .size = {280, 40}}, 31);
    // The offset 27 is half the label's 40 plus half the bar's 14, so the bar touches the label's
    // box without overlapping. Changing either height means changing this too.
    const UiBox track{.position = {0, y - 27.0f}, .size = {220, 14}};
    UF::AddImage(front, std::string(name) + " Bar", "", track, Color::FromHex("#E3DCC8"));
    Image* bar = UF::AddImage(front, name, "", track, Color::FromHex("#6BB86B"));
    bar->type = Image::Type::Filled;
    fill = bar;
}

// A card of either kind on the list: its frame, both sides and the buy and select controls.
template <typename Card>
struct NewCard {
    Card* card;
    GameObject& front;
    GameObject& back;
};

// Card must derive from SelectionCard and offer Purchase and Select(bool).
template <typename Card>
NewCard<Card> AddCard(GameObject& list, const std::string& name, int slot, int slots,
                      ItemSelectionManager& screen) {
    GameObject& object = UF::Box(list, "Card " + name, {})->gameObject();
    auto* card = object.AddComponent<Card>();
    card->itemSelectionManager = &screen;
    GameObject& sides = CardFrame(slot, *card, slots);
    // These handlers hold the card by plain pointer, relying on the buttons living beneath the
    // card's own object.
    AddControls(
        sides, *card, [card] { card->Purchase(); }, [card] { card->Select(true); });
    return {card, Side(sides, "Front"), Side(sides, "Back")};
}

}  // namespace

CharacterCardScript* SelectionCards::AddCharacterCard(GameObject& list, CharacterNames character,
                                                      int slot, int slots,
                                                      ItemSelectionManager& screen) {
    auto [card, front, back] =
        AddCard<CharacterCardScript>(list, EnumName(character), slot, slots, screen);
    card->characterName = character;
    // Only the path is lowered; the same field supplies the back's picture below.
    card->characterSprite = "characters/" + Lower(EnumName(character)) + "/head";
    card->characterImage =
        UF::AddImage(front, "Picture", "", {.position = {0, 72}, .size = {96, 96}});
    card->characterNameText =
        UF::AddText(front, "Name", "", {.position = {0, kNameY}, .size = kNameBox}, kNameFont);
    UF::AddText(back, "Name", "Character Names/" + EnumName(character),
                {.position = {0, kNameY}, .size = kNameBox}, kNameFont);
    UF::AddImage(back, "Picture", card->characterSprite,
                 {.position = {0, kPictureY}, .size = {140, 140}});
    AddStatBar(front, "Speed", Phrase("Item Selection/Speed"), kSpeedY, card->speedFillImage);
    AddStatBar(front, "Health", Phrase("Item Selection/Health"), kHealthY, card->healthFillImage);
    return card;
}

FollowerCardScript* SelectionCards::AddFollowerCard(GameObject& list, FollowerNames follower,
                                                    int slot, int slots,
                                                    ItemSelectionManager& screen) {
    // One name serves the object, the picture path (lowered) and the phrase key (as is), so
    // renaming a follower touches all three.
    const std::string name = FollowerController::GetFollowerName(follower);
    auto [card, front, back] = AddCard<FollowerCardScript>(list, name, slot, slots, screen);
    card->followerName = follower;
    card->followerImage = UF::AddImage(front, "Picture", "followers/" + Lower(name),
                                       {.position = {0, 58}, .size = {120, 120}});
    card->followerNameText =
        UF::AddText(front, "Name", "", {.position = {0, kNameY}, .size = kNameBox}, kNameFont);
    // The box spans -90 to -2, filling the space between the picture's lower edge at -2 and the
    // select button's top at -96.
    card->followerDescriptionText =
        UF::AddText(front, "Description", "", {.position = {0, -46}, .size = {280, 88}}, 22, true);
    UF::AddText(back, "Name", "Item Selection/Follower Names/" + name,
                {.position = {0, kNameY}, .size = kNameBox}, kNameFont);
    UF::AddImage(back, "Picture", "followers/" + Lower(name),
                 {.position = {0, kPictureY}, .size = {130, 130}});
    return card;
}

namespace {

// The scratch card over the picture, the worn mark, the video mark and the eraser.
void AddIconParts(GameObject& root, ItemIconScript& icon) {
    // Slightly larger than the 110 picture, so it hides it fully; the vertical fill lets the cover
    // shrink along its height.
    Image* scratch =
        UF::AddImage(root, "Scratch", "", {.size = {124, 124}}, Color::FromHex("#B9B7C4"));
    scratch->type = Image::Type::Filled;
    scratch->fillMethod = Image::FillMethod::Vertical;
    // The overlay must not catch taps, or they would stop here instead of reaching the frame's
    // button.
    scratch->raycastTarget = false;
    icon.scratchImage = scratch;
    icon.selectedCheckMark =
        &UF::AddImage(root, "Worn", "ui/check_mark", {.position = {45, 45}, .size = {50, 50}})
             ->gameObject();
    icon.selectedCheckMark->SetActive(false);
    icon.videoIcon =
        &UF::Box(root, "Video", {.position = {-45, 45}, .size = {40, 40}})->gameObject();
    icon.videoIcon->SetActive(false);
    Ref<ItemIconScript> ref = &icon;
    Button* eraser = UF::AddButton(
        root, "Eraser", "", {.size = {120, 120}},
        [ref] {
            if (ref) ref->ClearScratch();
        },
        "ui/eraser");
    UF::AddText(eraser->gameObject(), "Hint", Phrase("Item Selection/Scratch to unlock"),
                {.position = {0, -52}, .size = {150, 30}}, 20);
    icon.eraserButton = &eraser->gameObject();
    // Hidden at first because it covers 120 of the frame's 140 and would take most of its taps.
    icon.eraserButton->SetActive(false);
}

}  // namespace

// The builder captures nothing, so each icon made from the template gets its own parts and
// handlers.
Template SelectionCards::ItemIcon() {
    return Template{"Item Icon", [](GameObject& root) {
                        auto* rect = root.AddComponent<RectTransform>();
                        // Anchor and pivot are both the top left corner, so a position places the
                        // icon's own corner relative to its parent's.
                        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
                        rect->SetPivot({0.0f, 1.0f});
                        rect->SetSizeDelta({kIconSize, kIconSize});
                        // Added before the frame button, whose handler needs a reference to it.
                        auto* icon = root.AddComponent<ItemIconScript>();
                        // Every tap clicks; a locked one also brings the eraser's sound.
                        UF::AddButton(
                            root, "Frame", "", {.size = {kIconSize, kIconSize}},
                            [ref = Ref<ItemIconScript>(icon)] {
                                if (ref) ref->SelectItem();
                            },
                            "ui/panel");
                        icon->iconSprite = UF::AddImage(root, "Picture", "", {.size = {110, 110}});
                        icon->iconSprite->raycastTarget = false;
                        // Comes after the picture so that the scratch cover and the marks lie over
                        // it.
                        AddIconParts(root, *icon);
                    }};
}

}  // namespace skyrun
