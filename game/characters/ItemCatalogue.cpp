/*
 * Turns the item art's JSON file into the catalogue of wearable items and their places. Load
 * parses the text, Read walks the characters in enum order, and for each one ReadAttachments must
 * run before ReadItems, because an item is accepted only if its kind already has a place on that
 * head. Bad entries are skipped with a warning, while a file that can't be used yields characters
 * with empty lists. Shared keeps one loaded copy, which AttachmentOf searches.
 */
#include "game/characters/ItemCatalogue.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/common/EnumNames.h"

namespace skyrun {

namespace {

using json = nlohmann::json;
// Attachment points are given in a square of this side, which covers kWorldSize world units, so
// 256 art units become 1.5.
constexpr float kArtBox = 256.0f;
constexpr float kWorldSize = 1.5f;

// The position in this list is the ItemTypes value, as TypeNamed casts the index. Reordering the
// names or the enum alone would give items the wrong kind. Spelling and case must match the file
// exactly.
constexpr std::array<const char*, 18> kTypeNames{"Hat",
                                                 "Ear",
                                                 "Glass",
                                                 "Cape",
                                                 "BowTie",
                                                 "topAccesories",
                                                 "buttomAccesories",
                                                 "faceAccesories",
                                                 "Halo",
                                                 "Hair",
                                                 "mustache",
                                                 "HeadBand",
                                                 "OutFit",
                                                 "AlienShip",
                                                 "HatAddOn",
                                                 "Beard",
                                                 "SingleAnten",
                                                 "DoubleAnten"};

// `key` of `record`, or null when `record` is no object or lacks it.
const json& Field(const json& record, const char* key) {
    // Static, so the reference returned for a missing field stays valid after the call. Being
    // null, it can be passed to Field again, which lets lookups be chained without checks between
    // them.
    static const json none;
    if (!record.is_object()) return none;
    const auto found = record.find(key);
    return found == record.end() ? none : *found;
}

// Gives no value for a non-string as well as for an unknown name, so callers need one check for
// both.
std::optional<ItemTypes> TypeNamed(const json& value) {
    if (!value.is_string()) return std::nullopt;
    for (std::size_t i = 0; i < kTypeNames.size(); ++i)
        if (value.get<std::string>() == kTypeNames[i]) return static_cast<ItemTypes>(i);
    return std::nullopt;
}

// Yokozu's topknot or hat is part of the character: it can be changed, never removed.
bool IsNecessary(CharacterNames owner, ItemTypes type) {
    return owner == CharacterNames::Yokozu && type == ItemTypes::Hair;
}

Template PieceTemplate(const std::string& art, int order) {
    const SpriteDef def{.sprite = art, .size = {kWorldSize, kWorldSize}, .sortingOrder = order};
    // The lambda holds its own copy of def, since it may run long after this function has
    // returned.
    return Template{art, [def](GameObject& root) { root.AddComponent<SpriteRenderer>(def); }};
}

void ReadAttachments(ItemCatalogue& catalogue, CharacterNames owner, const json& points,
                     const std::string& where) {
    if (!points.is_object()) return Log::Warning(where + ": \"attachments\" is not an object");
    for (const auto& [name, point] : points.items()) {
        // The key is wrapped as a JSON string so that TypeNamed serves both object keys and "type"
        // values.
        const std::optional<ItemTypes> type = TypeNamed(json(name));
        const json& at = Field(point, "point");
        // The order of these tests matters: the size is known to be 2 before at[0] and at[1] are
        // read.
        if (!type || !at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number() ||
            !Field(point, "order").is_number_integer()) {
            Log::Warning(where + ": attachment \"" + name +
                         "\" is not a kind with a point and order");
            continue;
        }
        // Moves the origin from the art's corner to the head's centre and scales. The art counts y
        // downwards, so y is flipped: point (192, 64) gives x = 64 * 1.5 / 256 = 0.375 and y =
        // 0.375.
        const float x = (at[0].get<float>() - kArtBox * 0.5f) * kWorldSize / kArtBox;
        const float y = (kArtBox * 0.5f - at[1].get<float>()) * kWorldSize / kArtBox;
        catalogue.attachments[{owner, *type}] = {{x, y, 0.0f}, point["order"].get<int>()};
    }
}

void ReadItems(ItemCatalogue& catalogue, CharacterItems& entry, const std::string& folder,
               const json& items, const std::string& where) {
    if (!items.is_array()) return Log::Warning(where + ": \"items\" is not a list");
    for (const json& item : items) {
        const std::optional<ItemTypes> type = TypeNamed(Field(item, "type"));
        const json& name = Field(item, "name");
        // An unknown kind also ends as end(), so the test below rejects it together with a kind
        // that has no place.
        const auto point = type ? catalogue.attachments.find({entry.ownerName, *type})
                                : catalogue.attachments.end();
        if (!name.is_string() || name.get<std::string>().empty() ||
            point == catalogue.attachments.end()) {
            Log::Warning(where + ": an item without a name or a kind this head has a place for");
            continue;
        }
        ItemClass piece;
        piece.itemName = name.get<std::string>();
        piece.itemType = *type;
        piece.isNecessary = IsNecessary(entry.ownerName, *type);
        // Folder "robot" and name "crown" give the piece "items/robot/crown" and the icon
        // "items/robot/crown_icon".
        const std::string art = "items/" + folder + "/" + piece.itemName;
        // The drawing order is fixed into the template here, so it comes from the kind's place and
        // not from the item.
        piece.itemTemplate = PieceTemplate(art, point->second.order);
        piece.itemIconSprite = art + "_icon";
        entry.itemList.push_back(std::move(piece));
    }
}

ItemCatalogue Read(const json& root, const std::string& file) {
    ItemCatalogue catalogue;
    const json& characters = Field(root, "characters");
    if (!characters.is_object())
        Log::Warning(file + ": no \"characters\" object; no items to wear");
    // Each character gets an entry, even without a record, so an entry's index equals its
    // CharacterNames value.
    for (int index = 0; index < kCharacterCount; ++index) {
        CharacterItems entry;
        entry.ownerName = static_cast<CharacterNames>(index);
        const std::string name = EnumName(entry.ownerName);
        const std::string where = file + ": " + name;
        const json& character = Field(characters, name.c_str());
        // Passing this test also proves that character is an object with this key, which the const
        // lookup of "folder" below relies on.
        if (!Field(character, "folder").is_string()) {
            Log::Warning(where + " has no record with a folder; it wears nothing");
        } else {
            ReadAttachments(catalogue, entry.ownerName, Field(character, "attachments"), where);
            ReadItems(catalogue, entry, character["folder"].get<std::string>(),
                      Field(character, "items"), where);
        }
        catalogue.characters.push_back(std::move(entry));
    }
    return catalogue;
}

}  // namespace

ItemCatalogue ItemCatalogue::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad text gives a discarded value instead of throwing. A file that did
    // not open gives empty text, which is discarded too.
    const json root = json::parse(text.str(), nullptr, false);
    if (!in.is_open() || root.is_discarded()) {
        Log::Warning(file.generic_string() + ": missing or not JSON; no items to wear");
        // Reading a null root still builds an entry for each character, so callers find the usual
        // list with nothing in it.
        return Read(json(), file.generic_string());
    }
    // A JSON error thrown halfway drops all that was read so far, rather than keeping a partly
    // filled catalogue.
    try {
        return Read(root, file.generic_string());
    } catch (const json::exception& bad) {
        Log::Warning(file.generic_string() + ": " + bad.what() + "; no items to wear");
        return Read(json(), file.generic_string());
    }
}

const ItemCatalogue& ItemCatalogue::Shared() {
    // Loaded on the first call and kept until the program ends, so later changes to the file are
    // not seen.
    static const ItemCatalogue shared =
        Load(Paths::ContentDir() / "art" / "items" / "catalogue.json");
    return shared;
}

ItemCatalogue::Attachment ItemCatalogue::AttachmentOf(CharacterNames owner, ItemTypes type) {
    const auto& points = Shared().attachments;
    const auto found = points.find({owner, type});
    // The default Attachment is the head's centre with drawing order 14.
    return found == points.end() ? Attachment{} : found->second;
}

}  // namespace skyrun
