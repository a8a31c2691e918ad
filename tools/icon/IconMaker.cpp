/*
 * Joins SVG layers as text and turns the result into icon files. Stack keeps the first layer's
 * opening tag and appends each layer's body in order, so later layers paint over earlier ones.
 * Write saves that text unchanged, then rasterises the same text from memory once per size. Both
 * stop at the first failure and explain it in the error string; files Write had already finished
 * stay on disk.
 */
#include "tools/icon/IconMaker.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <string_view>

#include "engine/render/SvgViewBox.h"

namespace skyrun {

namespace {

// What lies inside a document's outer <svg> element, and that element's opening tag.
struct SvgParts {
    // Both views point into the text given to Split, so that text must outlive them.
    std::string_view openingTag;
    std::string_view body;
};

bool Split(std::string_view svg, SvgParts& parts) {
    const std::size_t open = svg.find("<svg");
    // A missing opening tag passes npos on, so the one test of openEnd below covers both searches.
    const std::size_t openEnd = open == std::string_view::npos ? open : svg.find('>', open);
    // Searching from the back keeps nested svg elements inside the body.
    const std::size_t close = svg.rfind("</svg>");
    if (openEnd == std::string_view::npos || close == std::string_view::npos || close < openEnd)
        return false;
    // With the tag starting at 0, its bracket at 6 and the end tag at 11, the tag is 7 characters
    // and the body the 4 from index 7.
    parts.openingTag = svg.substr(open, openEnd + 1 - open);
    parts.body = svg.substr(openEnd + 1, close - openEnd - 1);
    return true;
}

// Compared exactly, because bodies are joined without any transform and a different box would
// shift or scale a layer.
bool SameBox(const SvgViewBox& a, const SvgViewBox& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Flushed before the test, since an error on buffered text would otherwise surface only in the
    // destructor, unseen.
    return static_cast<bool>(out.flush());
}

bool WritePng(const std::string& svg, int size, const std::filesystem::path& file) {
    // SDL reads straight from the string's memory, so svg must stay alive until the close below.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) return false;
    // A surface of any other dimensions counts as a failure, so what lands in the 48x48 folder
    // really is 48 by 48.
    const bool saved = surface->w == size && surface->h == size &&
                       IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace

std::string IconMaker::Stack(const std::vector<std::string>& layers, std::string& error) {
    if (layers.empty()) {
        error = "no layers";
        return "";
    }
    SvgParts first;
    const SvgViewBoxReader::Result box = SvgViewBoxReader::Read(layers.front());
    if (!Split(layers.front(), first) || box.status != SvgViewBoxReader::Status::Valid) {
        error = "layer 1 is not an SVG document with a view box";
        return "";
    }
    std::string stacked(first.openingTag);
    // Starts at 0 again because only the first layer's opening tag has been copied so far, not its
    // body.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        SvgParts parts;
        const SvgViewBoxReader::Result layerBox = SvgViewBoxReader::Read(layers[i]);
        if (!Split(layers[i], parts) || layerBox.status != SvgViewBoxReader::Status::Valid ||
            !SameBox(layerBox.box, box.box)) {
            error = "layer " + std::to_string(i + 1) + " is not an SVG with the first's view box";
            return "";
        }
        stacked += parts.body;
    }
    return stacked + "</svg>\n";
}

bool IconMaker::Write(const std::string& svg, const std::filesystem::path& themeDir,
                      const std::string& name, std::string& error) {
    // With an error code passed in, a folder that cannot be made is reported through the result
    // instead of an exception.
    std::error_code made;
    const std::filesystem::path scalable = themeDir / "scalable" / "apps";
    std::filesystem::create_directories(scalable, made);
    if (made || !WriteText(scalable / (name + ".svg"), svg)) {
        error = "cannot write " + (scalable / (name + ".svg")).string();
        return false;
    }
    for (int size : kSizes) {
        const std::string pixels = std::to_string(size);
        const std::filesystem::path dir = themeDir / (pixels + "x" + pixels) / "apps";
        std::filesystem::create_directories(dir, made);
        if (made || !WritePng(svg, size, dir / (name + ".png"))) {
            error = "cannot render or write " + (dir / (name + ".png")).string();
            return false;
        }
    }
    return true;
}

}  // namespace skyrun
