// The cosmetic catalogue's art: every item a character can wear has its worn piece and its
// icon, sits on an attachment point its character has, and every item name the game's saved
// data and first session rely on is there; every follower has its drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/common/CharacterNames.h"
#include "game/common/EnumNames.h"
#include "game/common/FollowerNames.h"
#include "game/content/ArtFiles.h"
#include "game/content/NamedItems.h"

namespace skyrun::test {
namespace {

using nlohmann::json;

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const json& Catalogue() {
    // Parsed once, on the first call, and shared by the tests here. With exceptions turned off in
    // json::parse, bad input gives a discarded value instead of a throw, which the attachment test
    // checks with is_discarded.
    static const json catalogue = [] {
        std::ifstream file(std::filesystem::path(SKYRUN_CONTENT_DIR) / "art" / "items" /
                           "catalogue.json");
        return json::parse(file, nullptr, false);
    }();
    return catalogue;
}

const json& CharacterEntry(CharacterNames character) {
    // Catalogue keys must be spelled as EnumName spells the character.
    return Catalogue()["characters"][EnumName(character)];
}

std::set<std::string> ItemNames(const json& entry) {
    // Repeated names collapse into one entry, which the attachment test uses to detect duplicates.
    std::set<std::string> names;
    for (const json& item : entry["items"]) names.insert(item["name"].get<std::string>());
    return names;
}

TEST(CosmeticArt, EachCharacterHasTheAttachmentPointsOfTheItemTypesItsHeadServes) {
    // These names are matched exactly, case included, against both the attachment keys and the
    // item types: "mustache" starts in lower case, the others with a capital.
    const std::map<CharacterNames, std::set<std::string>> served = {
        {CharacterNames::Alien, {"SingleAnten", "DoubleAnten", "Hair", "AlienShip", "OutFit"}},
        {CharacterNames::Angel, {"Hair", "Glass", "Halo"}},
        {CharacterNames::Cezar, {"HeadBand", "Glass", "OutFit", "Cape"}},
        {CharacterNames::Cowboy, {"OutFit", "BowTie", "Hat"}},
        {CharacterNames::Mozart, {"OutFit", "Hat", "Glass", "Hair"}},
        {CharacterNames::Robot, {"Hat", "OutFit", "Glass"}},
        {CharacterNames::Vampire, {"Hat", "Ear", "Glass", "Cape", "BowTie"}},
        {CharacterNames::Viking, {"Hat", "HatAddOn", "Beard", "Hair", "mustache"}},
        {CharacterNames::Yokozu, {"Hair", "Glass", "mustache"}},
    };
    // An assertion rather than an expectation, because nothing below can be looked up in a
    // catalogue that did not parse.
    ASSERT_FALSE(Catalogue().is_discarded()) << "catalogue.json does not parse";
    for (const auto& [character, types] : served) {
        SCOPED_TRACE(EnumName(character));
        const json& entry = CharacterEntry(character);
        ASSERT_TRUE(entry.is_object());
        std::set<std::string> points;
        for (const auto& [type, point] : entry["attachments"].items()) {
            points.insert(type);
            // Points are x, y pairs on a 256 by 256 head, and both edges count as inside: 0 and
            // 256 pass, -1 and 257 fail.
            const int x = point["point"][0].get<int>();
            const int y = point["point"][1].get<int>();
            EXPECT_TRUE(x >= 0 && x <= 256 && y >= 0 && y <= 256) << type << " is off the head";
        }
        // Equality works in both directions: a missing point fails, and so does a point of a type
        // the table does not list.
        EXPECT_EQ(points, types);
        std::map<std::string, int> perType;
        for (const json& item : entry["items"]) {
            const std::string type = item["type"].get<std::string>();
            EXPECT_TRUE(types.count(type)) << item["name"] << " has type " << type;
            ++perType[type];
        }
        // Looking up a type that had no items adds it with a count of 0, so an entirely absent
        // type fails here as well.
        for (const std::string& type : types)
            EXPECT_GE(perType[type], 2) << "too few " << type << " items to choose from";
        // Ten items of which two share a name give a set of nine, and 9 against 10 fails.
        EXPECT_EQ(ItemNames(entry).size(), entry["items"].size()) << "an item name repeats";
    }
}

TEST(CosmeticArt, EveryItemNameTheSavedDataAndFirstSessionUseIsInTheCatalogue) {
    for (const auto& [character, names] : NamedItems()) {
        // Only presence is tested, so the catalogue may offer more items than the named ones.
        const std::set<std::string> catalogue = ItemNames(CharacterEntry(character));
        for (const std::string& name : names)
            EXPECT_TRUE(catalogue.count(name))
                << EnumName(character) << " lacks \"" << name << "\"";
    }
}

TEST(CosmeticArt, EveryCatalogueItemHasAWornPieceAndAnIconThatDraw) {
    int checked = 0;
    for (int index = 0; index < kCharacterCount; ++index) {
        const json& entry = CharacterEntry(static_cast<CharacterNames>(index));
        // An item "Hat01" in a folder "f" needs art/items/f/Hat01.svg and
        // art/items/f/Hat01_icon.svg, since ArtFile adds the directory and the extension.
        const std::string folder = "items/" + entry["folder"].get<std::string>() + "/";
        for (const std::string& name : ItemNames(entry)) {
            EXPECT_EQ(ArtProblem(folder + name), "");
            EXPECT_EQ(ArtProblem(folder + name + "_icon"), "");
            ++checked;
        }
    }
    // Without this count, a catalogue with empty item lists would pass with nothing checked.
    EXPECT_GT(checked, 0) << "the catalogue lists no items";
}

TEST(CosmeticArt, EveryFollowerHasItsDrawing) {
    // Follower files are named in lower case, so a name "Alien" is looked for as
    // followers/alien.svg.
    for (int index = 0; index < kFollowerCount; ++index)
        EXPECT_EQ(ArtProblem("followers/" + Lower(EnumName(static_cast<FollowerNames>(index)))),
                  "");
}

}  // namespace
}  // namespace skyrun::test
