/*
 * Renders the SVG drawings below a folder into one labelled PNG. Render drives it: Collect lists
 * the drawings with their world sizes, the grid is chosen and stretched to 16:9, an App with an
 * offscreen renderer starts, Build fills its world, and the frame is captured and saved. The
 * sheet's top left corner is the world origin and y falls towards the bottom; kPixelsPerUnit turns
 * world units into pixels.
 */
#include "tools/artsheet/ArtSheet.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <regex>
#include <sstream>

#include "engine/app/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FrameClock.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {

constexpr float kCameraDistance = 10.5f;
constexpr int kMaxPixels = 8192;

// Columns and rows that hold `count` cells on a 16:9 sheet.
int ColumnsFor(std::size_t count) {
    // With rows = count / columns, asking for a 16:9 sheet gives columns squared = count * ratio.
    // The ratio is about 2.05, so 100 cells need the root of 205, 14.3, rounded up to 15 columns.
    const float ratio = (16.0f / 9.0f) * (ArtSheet::kCellHeight / ArtSheet::kCellWidth);
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count) * ratio))));
}

}  // namespace

Vec2 ArtSheet::ViewBoxOf(const std::filesystem::path& svg) {
    std::ifstream in(svg);
    std::stringstream text;
    text << in.rdbuf();
    static const std::regex viewBox(
        R"(viewBox\s*=\s*"\s*[-\d.]+[\s,]+[-\d.]+[\s,]+([\d.]+)[\s,]+([\d.]+)\s*")");
    std::smatch match;
    const std::string content = text.str();
    // Also reached for a file that could not be read, since its text is empty. Otherwise groups 1
    // and 2 are the width and height: "0 0 512 256" gives 512 by 256.
    if (!std::regex_search(content, match, viewBox)) return {256.0f, 256.0f};
    return {std::stof(match[1].str()), std::stof(match[2].str())};
}

// Only shrinks, and keeps the proportions: 660 by 220 is 3 by 1 units, over the 2.3 limit, so it
// becomes 2.3 by about 0.77.
Vec2 ArtSheet::SheetSize(Vec2 viewBox) {
    Vec2 size = viewBox / kArtPixelsPerUnit;
    const float longest = std::max(size.x, size.y);
    if (longest > kMaxSprite) size *= kMaxSprite / longest;
    return size;
}

std::vector<ArtSheet::Entry> ArtSheet::Collect(const std::filesystem::path& artDir) {
    std::vector<Entry> entries;
    std::error_code error;
    // With the error code a missing folder gives an empty list instead of an exception, and an
    // error on the way ends the walk with what was found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(artDir, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() != ".svg") continue;
        std::filesystem::path name = std::filesystem::relative(it->path(), artDir);
        name.replace_extension();
        entries.push_back({name.generic_string(), SheetSize(ViewBoxOf(it->path()))});
    }
    // Directory order is unspecified; sorting makes the layout repeatable.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

void ArtSheet::Build(World& world, const std::vector<Entry>& entries, int columns, Vec2 sheet) {
    GameObject* view = world.CreateObject("Sheet Camera");
    view->transform().SetPosition({sheet.x * 0.5f, -sheet.y * 0.5f, -kCameraDistance});
    auto* camera = view->AddComponent<Camera>();
    // Twice the angle that half the sheet's height fills at this distance: a height of 21 gives 2
    // * atan(1), or 90 degrees.
    camera->fieldOfView = 2.0f * std::atan(sheet.y * 0.5f / kCameraDistance) * kRadToDeg;
    const float unit = 1.0f / kPixelsPerUnit;
    Canvas* labels = UiFactory::WorldCanvas(world, "Labels", sheet * kPixelsPerUnit, unit);
    labels->transform().SetPosition({sheet.x * 0.5f, -sheet.y * 0.5f, 0.0f});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const float column = static_cast<float>(static_cast<int>(i) % columns);
        const float row = static_cast<float>(static_cast<int>(i) / columns);
        const Vec2 centre{(column + 0.5f) * kCellWidth, -(row + 0.45f) * kCellHeight};
        GameObject* sprite = world.CreateObject(entries[i].name);
        sprite->transform().SetPosition({centre.x, centre.y + 0.15f, 0.0f});
        sprite->AddComponent<SpriteRenderer>(
            SpriteDef{.sprite = entries[i].name, .size = entries[i].size});
        const Vec2 below{centre.x, centre.y - kCellHeight * 0.42f};
        // The canvas sits at the sheet's centre, so label positions are measured from there and
        // then scaled to pixels.
        const Vec2 label = (below - sheet * Vec2(0.5f, -0.5f)) * kPixelsPerUnit;
        UiFactory::AddText(labels->gameObject(), "Label", entries[i].name,
                           UiBox{.position = label, .size = {kCellWidth * kPixelsPerUnit, 36.0f}},
                           12, true);
    }
}

bool ArtSheet::Render(const std::filesystem::path& artDir, const std::string& pngPath) {
    const std::vector<Entry> entries = Collect(artDir);
    if (entries.empty()) {
        std::cerr << "no SVG art under " << artDir.string() << "\n";
        return false;
    }
    const int columns = ColumnsFor(entries.size());
    const int rows = static_cast<int>((entries.size() + columns - 1) / columns);
    Vec2 sheet{columns * kCellWidth, rows * kCellHeight};
    // The game view is 16:9: widen or heighten the sheet to match.
    sheet = sheet.x * 9.0f < sheet.y * 16.0f ? Vec2(sheet.y * 16.0f / 9.0f, sheet.y)
                                             : Vec2(sheet.x, sheet.x * 9.0f / 16.0f);
    // A whole number of 16:9 steps, so the view fills the sheet exactly with no letterbox row.
    const int wanted = static_cast<int>(std::ceil(sheet.x * kPixelsPerUnit));
    // For a sheet 39 units wide, wanted is 2317, which gives 144 steps and 2304 by 1296 pixels.
    // The cap limits the image alone: a larger sheet still fits, with fewer pixels per unit.
    const int steps = std::min(kMaxPixels, wanted) / 16;
    const int width = steps * 16;
    const int height = steps * 9;
    // A sheet has nothing to hear.
    AudioSystem::SetDriverPreference(AudioDriver::Null);
    App app(std::make_unique<FixedFrameClock>(), nullptr);
    if (!app.render().StartOffscreen(width, height)) {
        std::cerr << "the offscreen renderer could not start\n";
        return false;
    }
    Build(app.world(), entries, columns, sheet);
    app.RunFrames(2);
    if (!app.render().CaptureFrame().SavePng(pngPath)) {
        std::cerr << "could not write " << pngPath << "\n";
        return false;
    }
    std::cout << entries.size() << " sprites on a " << width << "x" << height << " sheet\n";
    return true;
}

}  // namespace skyrun
