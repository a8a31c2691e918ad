#pragma once
// Draws every sprite under content/art/ on one labelled sheet, each at the size it has in the
// arena at 1280x720, so line weights and palettes can be compared side by side.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace skyrun {

class World;

class ArtSheet {
public:
    // Pixels per world unit of the arena camera at 1280x720.
    static constexpr float kPixelsPerUnit = 59.4f;
    // Art pixels per world unit: a 256-pixel drawing is about as big as a head.
    static constexpr float kArtPixelsPerUnit = 220.0f;
    static constexpr float kCellWidth = 2.6f;
    static constexpr float kCellHeight = 3.0f;
    static constexpr float kMaxSprite = 2.3f;

    struct Entry {
        std::string name;  // "group/file" as sprites name it
        Vec2 size{1.0f, 1.0f};
    };

    // Every SVG below `artDir`, sorted by name, with its world size.
    static std::vector<Entry> Collect(const std::filesystem::path& artDir);
    // The size a drawing of view box `viewBox` gets on the sheet, kept inside one cell.
    static Vec2 SheetSize(Vec2 viewBox);
    // Renders the sheet into `pngPath`; false (with a message) when it cannot.
    static bool Render(const std::filesystem::path& artDir, const std::string& pngPath);

private:
    static Vec2 ViewBoxOf(const std::filesystem::path& svg);
    static void Build(World& world, const std::vector<Entry>& entries, int columns, Vec2 sheet);
};

}  // namespace skyrun
