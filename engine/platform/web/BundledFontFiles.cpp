// The page bundles the few faces the game names (the CJK one cut down to the glyphs the phrase
// table uses) under /fonts, since a browser has no fontconfig.
#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/FontFiles.h"

namespace skyrun {

namespace {

struct BundledFace {
    std::string_view pattern;
    std::string_view file;
};

// The first entry also stands in for any pattern the page does not bundle.
constexpr std::array<BundledFace, 4> kFaces{{
    {"DejaVu Sans:bold", "/fonts/DejaVuSans-Bold.ttf"},
    {"DejaVu Sans", "/fonts/DejaVuSans.ttf"},
    {"DejaVu Sans Condensed:bold", "/fonts/DejaVuSansCondensed-Bold.ttf"},
    {"Droid Sans Fallback", "/fonts/DroidSansFallback.ttf"},
}};

}  // namespace

std::string FontFiles::Find(const std::string& pattern) {
    for (const BundledFace& face : kFaces)
        if (face.pattern == pattern) return std::string(face.file);
    Log::Warning("font '" + pattern + "' is not bundled with the page; using '" +
                 std::string(kFaces[0].pattern) + "' instead");
    return std::string(kFaces[0].file);
}

}  // namespace skyrun
