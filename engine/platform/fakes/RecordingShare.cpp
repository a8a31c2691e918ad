/*
 * Stores each share request with owned copies of its texts, so the caller's views may expire.
 */
#include "engine/platform/fakes/RecordingShare.h"

namespace skyrun {

void RecordingShare::ShareFile(const std::filesystem::path& file, std::string_view subject,
                               std::string_view text) {
    requests_.push_back({file, std::string(subject), std::string(text)});
}

}  // namespace skyrun
