#pragma once
// Walks the game's own source files, for tests that check the names the code writes out.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace skyrun::test {

// Calls `visit` with the text of every .cpp and .h file under game/ and its path from the
// repository's root.
inline void ForEachGameSource(
    const std::function<void(const std::string& text, const std::string& file)>& visit) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(SKYRUN_CONTENT_DIR).parent_path();
    for (const auto& entry : fs::recursive_directory_iterator(root / "game")) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h"))
            continue;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        visit(text.str(), fs::relative(path, root).generic_string());
    }
}

}  // namespace skyrun::test
