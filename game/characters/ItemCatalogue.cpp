#include "game/characters/ItemCatalogue.h"

#include <cctype>
#include <initializer_list>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/common/EnumNames.h"

namespace skyrun {

namespace {

using T = ItemTypes;

struct Entry {
    const char* name;
    ItemTypes type;
    bool necessary = false;
};

// The head is drawn at order 10 to 13; hats and faces go in front, capes and ships behind.
int SortingOrderOf(ItemTypes type) {
    switch (type) {
        case T::Cape:
        case T::OutFit:
        case T::AlienShip: return 8;
        default: return 14;
    }
}

float SizeOf(ItemTypes type) {
    switch (type) {
        case T::Cape:
        case T::OutFit: return 1.6f;
        case T::AlienShip: return 2.2f;
        case T::Glass:
        case T::mustache:
        case T::Beard:
        case T::BowTie: return 0.9f;
        default: return 1.1f;
    }
}

Template PieceTemplate(const std::string& art, ItemTypes type) {
    const SpriteDef def{.sprite = art, .size = {SizeOf(type), SizeOf(type)},
                        .sortingOrder = SortingOrderOf(type)};
    return Template{art, [def](GameObject& root) { root.AddComponent<SpriteRenderer>(def); }};
}

CharacterItems Items(CharacterNames owner, std::initializer_list<Entry> entries) {
    CharacterItems items;
    items.ownerName = owner;
    for (const Entry& entry : entries) {
        ItemClass item;
        item.itemName = entry.name;
        item.itemType = entry.type;
        item.isNecessary = entry.necessary;
        item.itemTemplate = PieceTemplate(ItemCatalogue::ArtName(owner, entry.name), entry.type);
        item.itemIconSprite = ItemCatalogue::IconName(owner, entry.name);
        items.itemList.push_back(std::move(item));
    }
    return items;
}

std::string FileWord(std::string_view text) {
    std::string word;
    for (const char c : text)
        word += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

}  // namespace

std::string ItemCatalogue::ArtName(CharacterNames owner, std::string_view itemName) {
    return "items/" + FileWord(EnumName(owner)) + "/" + FileWord(itemName);
}

std::string ItemCatalogue::IconName(CharacterNames owner, std::string_view itemName) {
    return ArtName(owner, itemName) + "_icon";
}

std::vector<CharacterItems> ItemCatalogue::Build() {
    using C = CharacterNames;
    // Yokozu's topknot or hat is part of the character: it can be changed, never removed.
    return {
        Items(C::Alien, {{"AlienShip", T::AlienShip}, {"OutFit01", T::OutFit},
                         {"OutFit02", T::OutFit}, {"OutFit03", T::OutFit}, {"Jet", T::OutFit},
                         {"Hair01", T::Hair}, {"Anten01", T::SingleAnten},
                         {"Anten02", T::DoubleAnten}, {"Anten03", T::SingleAnten},
                         {"Anten04", T::DoubleAnten}}),
        Items(C::Angel, {{"Glasses01", T::Glass}, {"Glasses02", T::Glass},
                         {"Glasses03", T::Glass}, {"Hair01", T::Hair}, {"Hair02", T::Hair},
                         {"Hair03", T::Hair}, {"Halo01", T::Halo}, {"Halo02", T::Halo},
                         {"Halo03", T::Halo}, {"Halo04", T::Halo}}),
        Items(C::Cezar, {{"OutFit01", T::OutFit}, {"OutFit02", T::OutFit}, {"Cape01", T::Cape},
                         {"Cape02", T::Cape}, {"Glasses01", T::Glass},
                         {"HeadBand01", T::HeadBand}, {"HeadBand02", T::HeadBand},
                         {"HeadBand03", T::HeadBand}, {"HeadBand04", T::HeadBand},
                         {"HeadBand05", T::HeadBand}}),
        Items(C::Cowboy, {{"Costume01", T::OutFit}, {"Costume02", T::OutFit},
                          {"Costume03", T::OutFit}, {"Sticker01", T::BowTie},
                          {"Sticker02", T::BowTie}, {"Sticker03", T::BowTie},
                          {"Hat01", T::Hat}, {"Hat02", T::Hat}, {"Hat03", T::Hat}}),
        Items(C::Mozart, {{"Costume01", T::OutFit}, {"Costume02", T::OutFit},
                          {"Costume03", T::OutFit}, {"Glasses01", T::Glass},
                          {"Hair01", T::Hair}, {"Hair02", T::Hair}, {"Hair03", T::Hair},
                          {"Hat01", T::Hat}, {"Hat02", T::Hat}, {"Hat03", T::Hat}}),
        Items(C::Robot, {{"Anten", T::Hat}, {"Dish", T::Hat}, {"FanGlove", T::OutFit},
                         {"Lamp", T::Hat}, {"Glasses01", T::Glass}, {"Glasses02", T::Glass},
                         {"Electricity", T::OutFit}, {"Jet", T::OutFit},
                         {"Springs", T::OutFit}, {"Propler", T::Hat}}),
        Items(C::Vampire, {{"Bat Hat", T::Hat}, {"Bat Ear", T::Ear}, {"Regular Ear", T::Ear},
                           {"Long Ear", T::Ear}, {"Glass", T::Glass},
                           {"Leather Cape", T::Cape}, {"White Silk Cape", T::Cape},
                           {"Black Silk Cape", T::Cape}, {"Bow Tie", T::BowTie}}),
        Items(C::Viking, {{"Beard_01", T::Beard}, {"Beard_02", T::Beard},
                          {"Beard_03", T::Beard}, {"Hair", T::Hair},
                          {"Mustash01", T::mustache}, {"Mustash02", T::mustache},
                          {"Helmet01", T::Hat}, {"Helmet02", T::Hat}, {"Helmet03", T::Hat}}),
        Items(C::Yokozu, {{"Glasses01", T::Glass}, {"Mustache01", T::mustache},
                          {"Mustache02", T::mustache}, {"Hair01", T::Hair, true},
                          {"Hair02", T::Hair, true}, {"Hair03", T::Hair, true},
                          {"Hair04", T::Hair, true}, {"Hair05", T::Hair, true},
                          {"Hair06", T::Hair, true}, {"Hat01", T::Hair, true},
                          {"Hat02", T::Hair, true}}),
    };
}

}  // namespace skyrun
