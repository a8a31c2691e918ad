/*
 * Reads smaps text line by line, remembering which share the latest mapping header belongs to and
 * adding the Rss lines below it to that share. Each amount also goes into residentKb, so the total
 * equals the sum of the other shares.
 */
#include "engine/app/MemoryBreakdown.h"

#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace skyrun {

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts)
        if (Contains(text, part)) return true;
    return false;
}

// A mapping's header: "start-end perms offset dev inode [path]"; gives the path (may be empty).
bool MappingPath(std::string_view line, std::string_view& path) {
    // A header starts with a hex digit and has a dash further on. "AnonHugePages:" starts with a
    // hex digit too, but the missing dash rules it out.
    const std::size_t dash = line.find('-');
    if (dash == 0 || dash == std::string_view::npos || !std::isxdigit(static_cast<unsigned char>(line[0])))
        return false;
    std::size_t at = 0;
    for (int field = 0; field < 5; ++field) {
        at = line.find(' ', at);
        if (at == std::string_view::npos) return false;
        at = line.find_first_not_of(' ', at);
        // Only spaces follow the last field: an anonymous mapping, which is still a header and
        // must switch the share.
        if (at == std::string_view::npos) {
            path = {};
            return true;
        }
    }
    path = line.substr(at);
    return true;
}

}  // namespace

std::int64_t& MemoryBreakdown::ShareOf(MemoryShares& shares, std::string_view mapping) {
    // The first match wins, so the order matters: a .ttf file under a skyrun directory counts as
    // fonts, not code, because the font test comes earlier.
    if (ContainsAny(mapping, {"swrast", "_dri", "LLVM", "libGL", "gallium", "glapi", "libEGL"}))
        return shares.glDriverKb;
    if (ContainsAny(mapping, {"openal", "pulse", "asound", "sndfile"})) return shares.audioKb;
    if (ContainsAny(mapping, {"freetype", "fontconfig", "harfbuzz", "SDL2_ttf", ".ttf", ".otf"}))
        return shares.fontsKb;
    if (ContainsAny(mapping, {"skyrun"})) return shares.codeKb;
    if (mapping.empty() || ContainsAny(mapping, {"[heap]", "[anon"})) return shares.heapKb;
    return shares.librariesKb;
}

MemoryShares MemoryBreakdown::Parse(std::string_view smaps) {
    MemoryShares shares;
    std::int64_t* current = &shares.heapKb;
    std::size_t start = 0;
    while (start < smaps.size()) {
        std::size_t end = smaps.find('\n', start);
        if (end == std::string_view::npos) end = smaps.size();
        const std::string_view line = smaps.substr(start, end - start);
        start = end + 1;
        std::string_view path;
        if (MappingPath(line, path)) {
            current = &ShareOf(shares, path);
        } else if (line.starts_with("Rss:")) {
            const std::size_t digits = line.find_first_of("0123456789");
            std::int64_t kb = 0;
            if (digits == std::string_view::npos) continue;
            // from_chars stops at the first character that is not a digit, so "132 kB" gives 132.
            std::from_chars(line.data() + digits, line.data() + line.size(), kb);
            *current += kb;
            shares.residentKb += kb;
        }
    }
    return shares;
}

MemoryShares MemoryBreakdown::OfThisProcess() {
    std::ifstream file("/proc/self/smaps");
    std::ostringstream text;
    // If the file cannot be opened, nothing is copied and Parse gets empty text, which leaves
    // every share at zero.
    text << file.rdbuf();
    return Parse(text.str());
}

}  // namespace skyrun
