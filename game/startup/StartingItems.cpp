/*
 * Marks a fixed set of cosmetic items as assigned in the saved data, one write per item, with the
 * caller's Robot items placed between two constant tables. Nothing is read first, so a repeated
 * call writes the same marks again.
 */
#include "game/startup/StartingItems.h"

#include "game/save/DataStorage.h"

namespace skyrun {

namespace {
// `item` views a string literal, which lasts as long as the program, so the tables own no text.
struct StartingItem {
    CharacterNames owner;
    std::string_view item;
};

// In character order; Robot's items, which differ between start-ups, go between the two.
constexpr StartingItem kBeforeRobot[] = {
    {CharacterNames::Alien, "Anten01"},    {CharacterNames::Angel, "Hair01"},
    {CharacterNames::Angel, "Halo01"},     {CharacterNames::Cezar, "OutFit01"},
    {CharacterNames::Cezar, "HeadBand05"}, {CharacterNames::Cowboy, "Hat01"},
    {CharacterNames::Cowboy, "Costume02"}, {CharacterNames::Mozart, "Costume01"},
    {CharacterNames::Mozart, "Hair01"},
};
constexpr StartingItem kAfterRobot[] = {
    {CharacterNames::Vampire, "Regular Ear"}, {CharacterNames::Vampire, "Bow Tie"},
    {CharacterNames::Viking, "Mustash01"},    {CharacterNames::Viking, "Helmet01"},
    {CharacterNames::Yokozu, "Hair01"},
};

void Assign(std::span<const StartingItem> items) {
    for (const StartingItem& entry : items) Saved().SaveAssignedItem(entry.owner, entry.item, true);
}
}  // namespace

void StartingItems::Give(std::span<const std::string_view> robotItems) {
    Assign(kBeforeRobot);
    // The normal start-up makes 9 + 1 + 5 = 15 writes, the developer one 9 + 3 + 5 = 17. An empty
    // span skips only Robot.
    for (std::string_view item : robotItems)
        Saved().SaveAssignedItem(CharacterNames::Robot, item, true);
    Assign(kAfterRobot);
}

}  // namespace skyrun
