#pragma once
// Reads animator controllers (with their clips) from JSON under content/anim/, checks every
// name they use and caches them by file. Bad files give a message naming file and problem.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace skyrun {

class AnimatorControllerLoader {
public:
    // Parses controller JSON; `source` names it in messages, `clipDir` holds clip files that
    // states name without defining them inline. On failure returns null and sets `error`.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json,
                                                           std::string_view source,
                                                           const std::filesystem::path& clipDir,
                                                           std::string& error);
    // Loads content/anim/<name>.json once and caches it; null (and a logged warning) on error.
    static std::shared_ptr<const AnimatorController> Load(std::string_view name);
    // Loads a controller file by path (cached); null and a logged warning on error.
    static std::shared_ptr<const AnimatorController> LoadFile(const std::filesystem::path& file);
    // Loads every controller file directly under content/anim/, so objects made later in play
    // find theirs parsed instead of reading a file mid-frame; the number of files loaded.
    static int LoadAll();
    static void ClearCache();
};

}  // namespace skyrun
