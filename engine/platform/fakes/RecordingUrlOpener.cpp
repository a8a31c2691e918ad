/*
 * Keeps a copy of each address and always reports success.
 */
#include "engine/platform/fakes/RecordingUrlOpener.h"

namespace skyrun {

bool RecordingUrlOpener::OpenWebAddress(std::string_view url) {
    opened_.emplace_back(url);
    return true;
}

}  // namespace skyrun
