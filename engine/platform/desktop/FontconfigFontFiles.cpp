/*
 * Asks fontconfig for the installed font nearest to a pattern and returns its file, warning when
 * the family found is not the one asked for.
 */
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/FontFiles.h"

namespace skyrun {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

std::string FontFiles::Find(const std::string& pattern) {
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!query) return {};
    // FcFontMatch expects both substitutions to have been applied to the query first.
    FcConfigSubstitute(nullptr, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, query, &result);
    std::string file;
    FcChar8* path = nullptr;
    FcChar8* family = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<char*>(path);
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
        // Only the part before ':' is the family, and a prefix is enough: "Noto Sans:bold" accepts
        // "Noto Sans CJK". A pattern starting with ':' names no family and gives no warning.
        const std::string wanted = Lower(pattern.substr(0, pattern.find(':')));
        if (!wanted.empty() && Lower(reinterpret_cast<char*>(family)).rfind(wanted, 0) != 0) {
            Log::Warning("font '" + pattern + "' is not installed; using '" +
                         reinterpret_cast<char*>(family) + "' instead");
        }
    }
    // The path and family strings belong to the match, so they are used before this call.
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(query);
    return file;
}

}  // namespace skyrun
