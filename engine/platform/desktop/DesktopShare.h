#pragma once
// Sharing on the desktop: the file stays where it was written, the text goes to the clipboard
// and the log says where the file is.
#include "engine/platform/IShare.h"

namespace skyrun {

class DesktopShare final : public IShare {
public:
    void ShareFile(const std::filesystem::path& file, std::string_view subject,
                   std::string_view text) override;
};

}  // namespace skyrun
