/*
 * Holds a fixed table from character to the item names that the catalogue test looks up in that
 * character's catalogue entry. A name added here makes that test demand the same spelling in the
 * catalogue.
 */
#pragma once
// Every item name the saved data and the first session use, per character: the catalogue must
// hold each one.
#include <map>
#include <string>
#include <vector>

#include "game/common/CharacterNames.h"

namespace skyrun::test {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Being inline, the function shares one table among the sources that include it.
inline const std::map<CharacterNames, std::vector<std::string>>& NamedItems() {
    // Names are compared exactly, with case, spaces and underscores: "Bat Hat", "Beard_01" and
    // "Hair01" are each written as the catalogue must have them. The same name under two
    // characters, such as "Jet", stands for two separate entries.
    static const std::map<CharacterNames, std::vector<std::string>> named = {
        {CharacterNames::Alien,
         {"AlienShip", "OutFit01", "OutFit02", "OutFit03", "Jet", "Hair01", "Anten01", "Anten02",
          "Anten03", "Anten04"}},
        {CharacterNames::Angel,
         {"Glasses01", "Glasses02", "Glasses03", "Hair01", "Hair02", "Hair03", "Halo01", "Halo02",
          "Halo03", "Halo04"}},
        {CharacterNames::Cezar,
         {"OutFit01", "OutFit02", "Cape01", "Cape02", "Glasses01", "HeadBand01", "HeadBand02",
          "HeadBand03", "HeadBand04", "HeadBand05"}},
        {CharacterNames::Cowboy,
         {"Costume01", "Costume02", "Costume03", "Sticker01", "Sticker02", "Sticker03", "Hat01",
          "Hat02", "Hat03"}},
        {CharacterNames::Mozart,
         {"Costume01", "Costume02", "Costume03", "Glasses01", "Hair01", "Hair02", "Hair03", "Hat01",
          "Hat02", "Hat03"}},
        {CharacterNames::Robot,
         {"Anten", "Dish", "FanGlove", "Lamp", "Glasses01", "Glasses02", "Electricity", "Jet",
          "Springs", "Propler"}},
        {CharacterNames::Vampire,
         {"Bat Hat", "Bat Ear", "Regular Ear", "Long Ear", "Glass", "Leather Cape",
          "White Silk Cape", "Black Silk Cape", "Bow Tie"}},
        {CharacterNames::Viking,
         {"Beard_01", "Beard_02", "Beard_03", "Hair", "Mustash01", "Mustash02", "Helmet01",
          "Helmet02", "Helmet03"}},
        {CharacterNames::Yokozu,
         {"Glasses01", "Mustache01", "Mustache02", "Hair01", "Hair02", "Hair03", "Hair04", "Hair05",
          "Hair06", "Hat01", "Hat02"}},
    };
    return named;
}

}  // namespace skyrun::test
