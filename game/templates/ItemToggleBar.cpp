/*
 * Builds one character's row of item toggles and leaves it inactive for its caller to show. Build
 * walks the shared catalogue, keeps the items whose kind has a group for that character, and gives
 * each one the next slot of a grid seven columns wide. Each toggle is a button with a picture
 * child and a selection component whose class depends on the character. For Yokozu a tap switches
 * the item and respawns the character through the screen; the toggles of the other characters only
 * display.
 */
#include "game/templates/ItemToggleBar.h"

#include <array>
#include <map>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/ItemCatalogue.h"
#include "game/characters/ItemSelectionManager.h"
#include "game/characters/ItemSelectionToggle.h"
#include "game/characters/YokozuItemSelection.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {

using UF = UiFactory;
using T = ItemTypes;

// Which toggle group each kind of item of a character falls in (the toggles' own kinds).
const std::map<T, int>& Groups(CharacterNames character) {
    // The numbers are cast straight to the itemType of the character's toggle class, so they must
    // agree with the values there. Kinds may share a group, as SingleAnten and DoubleAnten do with
    // 3. A kind left out gets no toggle.
    static const std::map<CharacterNames, std::map<T, int>> groups{
        {CharacterNames::Alien,
         {{T::AlienShip, 0},
          {T::OutFit, 1},
          {T::Hair, 2},
          {T::SingleAnten, 3},
          {T::DoubleAnten, 3}}},
        {CharacterNames::Angel, {{T::Glass, 0}, {T::Hair, 1}, {T::Halo, 2}}},
        {CharacterNames::Cezar, {{T::Glass, 0}, {T::OutFit, 1}, {T::HeadBand, 2}, {T::Cape, 3}}},
        {CharacterNames::Mozart, {{T::Hair, 0}, {T::Hat, 1}, {T::OutFit, 2}, {T::Glass, 3}}},
        {CharacterNames::Robot, {{T::Hat, 0}, {T::Glass, 1}, {T::OutFit, 2}}},
        {CharacterNames::Vampire,
         {{T::Hat, 0}, {T::Ear, 1}, {T::Glass, 2}, {T::Cape, 3}, {T::BowTie, 4}}},
        {CharacterNames::Viking,
         {{T::Beard, 0}, {T::Hair, 1}, {T::mustache, 2}, {T::Hat, 3}, {T::HatAddOn, 4}}},
        {CharacterNames::Yokozu, {{T::Glass, 0}, {T::mustache, 1}, {T::Hair, 2}}},
    };
    // Static, because the function returns a reference that must outlive the call.
    static const std::map<T, int> none;
    const auto found = groups.find(character);
    return found == groups.end() ? none : found->second;
}

// Yokozu's toggles switch the items of its fixed list, by their place in it.
constexpr std::array<const char*, 11> kYokozuItems{
    "Glasses01", "Mustache01", "Mustache02", "Hair01", "Hair02", "Hair03",
    "Hair04",    "Hair05",     "Hair06",     "Hat01",  "Hat02"};

// The place found here is what ToggleItem receives, so the order of kYokozuItems matters: "Hair01"
// gives 3. A name outside the list gives -1.
int YokozuIndex(const std::string& itemName) {
    for (std::size_t i = 0; i < kYokozuItems.size(); ++i)
        if (itemName == kYokozuItems[i]) return static_cast<int>(i);
    return -1;
}

Button* ToggleButton(GameObject& bar, const ItemClass& item, int slot, Ref<GameObject>& picture) {
    // Columns are centred on the bar: slot 0 gives (0 - 3) * 128 = -384 and slot 6 gives 384. Slot
    // 7 wraps to x -384 and y -128, one row down.
    const float x = (static_cast<float>(slot % ItemToggleBar::kColumns) -
                     (ItemToggleBar::kColumns - 1) * 0.5f) *
                    ItemToggleBar::kStep;
    const float y = -static_cast<float>(slot / ItemToggleBar::kColumns) * ItemToggleBar::kStep;
    const float size = ItemToggleBar::kToggleSize;
    Button* button = UF::AddButton(bar, item.itemName, "",
                                   {.position = {x, y}, .size = {size, size}}, {}, "ui/card");
    Image* image = UF::AddImage(button->gameObject(), "Picture", item.itemIconSprite,
                                {.size = {size * 0.8f, size * 0.8f}});
    // The picture lies over the button, so it must let taps through to it.
    image->raycastTarget = false;
    picture = &image->gameObject();
    return button;
}

// Serves the characters whose toggles only display; Toggle is that character's selection class.
template <typename Toggle>
void AddToggle(GameObject& bar, const ItemClass& item, int slot, int group) {
    Ref<GameObject> picture;
    Button* button = ToggleButton(bar, item, slot, picture);
    // These only show what is worn (the grid above changes it): they take no taps.
    if (auto* image = button->gameObject().template GetComponent<Image>())
        image->raycastTarget = false;
    auto* toggle = button->gameObject().template AddComponent<Toggle>();
    toggle->picture = picture;
    // Each toggle class has its own itemType enumeration, so the cast takes its target from the
    // field.
    toggle->itemType = static_cast<decltype(toggle->itemType)>(group);
    toggle->itemName = item.itemName;
    toggle->button = button;
}

void AddYokozuToggle(GameObject& bar, const ItemClass& item, int slot, int group,
                     ItemSelectionManager& screen) {
    const int index = YokozuIndex(item.itemName);
    // Leaves before anything is created, so the child count that Build compares stays the same and
    // the slot remains free.
    if (index < 0) return;
    Ref<GameObject> picture;
    Button* button = ToggleButton(bar, item, slot, picture);
    auto* toggle = button->gameObject().AddComponent<YokozuItemSelection>();
    toggle->picture = picture;
    toggle->itemType = static_cast<YokozuItemType>(group);
    toggle->itemName = item.itemName;
    toggle->button = button;
    // The listener tests both references at each tap. Without the toggle it does nothing; without
    // the screen the item is still switched, but no character is respawned.
    Ref<YokozuItemSelection> ref = toggle;
    Ref<ItemSelectionManager> screenRef = &screen;
    button->onClick.AddListener([ref, screenRef, index] {
        if (!ref) return;
        ref->ToggleItem(index);
        // What the toggles switched shows on the character at once.
        if (screenRef) screenRef->SpawnPlayer(false);
    });
}

// Turns the runtime character into a compile-time toggle class. A new character needs a case here
// as well as an entry in Groups; with the entry alone, the default adds nothing and its bar stays
// empty.
void AddToggleOf(GameObject& bar, CharacterNames character, const ItemClass& item, int slot,
                 int group, ItemSelectionManager& screen) {
    switch (character) {
        case CharacterNames::Alien:
            return AddToggle<AlienItemSelection>(bar, item, slot, group);
        case CharacterNames::Angel:
            return AddToggle<AngelItemSelection>(bar, item, slot, group);
        case CharacterNames::Cezar:
            return AddToggle<CezarItemSelection>(bar, item, slot, group);
        case CharacterNames::Mozart:
            return AddToggle<MozartItemSelection>(bar, item, slot, group);
        case CharacterNames::Robot:
            return AddToggle<RobotItemSelection>(bar, item, slot, group);
        case CharacterNames::Vampire:
            return AddToggle<VampireItemSelection>(bar, item, slot, group);
        case CharacterNames::Viking:
            return AddToggle<VikingItemSelection>(bar, item, slot, group);
        case CharacterNames::Yokozu:
            return AddYokozuToggle(bar, item, slot, group, screen);
        default:
            return;
    }
}

}  // namespace

GameObject* ItemToggleBar::Build(GameObject& parent, CharacterNames character,
                                 ItemSelectionManager& screen) {
    const std::map<T, int>& groups = Groups(character);
    // Checked before the bar is created, so a character without groups leaves no empty object in
    // the parent. Callers must expect nullptr.
    if (groups.empty()) return nullptr;
    GameObject& bar = UF::Box(parent, "Item Toggles " + std::to_string(static_cast<int>(character)),
                              {.position = {-60, -150}, .size = {kColumns * kStep, kStep}})
                          ->gameObject();
    int slot = 0;
    for (const CharacterItems& entry : ItemCatalogue::Shared().characters) {
        if (entry.ownerName != character) continue;
        for (const ItemClass& item : entry.itemList) {
            const auto group = groups.find(item.itemType);
            if (group == groups.end()) continue;
            // AddToggleOf does not report whether it added a toggle, so the child count tells. The
            // slot advances only when the count grew, which keeps the row free of gaps.
            const int before = static_cast<int>(bar.transform().childCount());
            AddToggleOf(bar, character, item, slot, group->second, screen);
            if (static_cast<int>(bar.transform().childCount()) > before) ++slot;
        }
    }
    bar.SetActive(false);
    return &bar;
}

}  // namespace skyrun
