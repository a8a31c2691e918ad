#pragma once
// The share sheet: a file with a subject and a text.
#include <filesystem>
#include <string_view>

namespace skyrun {

class IShare {
public:
    virtual ~IShare() = default;
    // Offers `file` (already written by the caller) with `subject` and `text` to the player.
    virtual void ShareFile(const std::filesystem::path& file, std::string_view subject,
                           std::string_view text) = 0;
};

}  // namespace skyrun
