#pragma once
// The cosmetic catalogue of all nine characters, read from the item art's catalogue file: every
// item's name, kind, piece and icon, and where each kind sits on each head.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/characters/CharacterItems.h"

namespace skyrun {

class ItemCatalogue {
public:
    // Where one kind of item sits on a head, and the drawing order of its piece.
    struct Attachment {
        Vec3 localPosition{0.0f, 0.0f, 0.0f};
        int order = 14;
    };

    // The shared catalogue, read once from items/catalogue.json of the content folder.
    static const ItemCatalogue& Shared();
    // Reads `file`; a missing or damaged file gives an empty catalogue, with a warning naming
    // the place, and a bad entry is left out with one.
    static ItemCatalogue Load(const std::filesystem::path& file);

    // Every character's items in character order (copies the scene can own).
    static std::vector<CharacterItems> Build() { return Shared().characters; }
    // Where `type` sits on `owner`'s head; the head's centre for a kind it has no place for.
    static Attachment AttachmentOf(CharacterNames owner, ItemTypes type);

    std::vector<CharacterItems> characters;
    std::map<std::pair<CharacterNames, ItemTypes>, Attachment> attachments;
};

}  // namespace skyrun
