#pragma once
// Writes a captured frame as a PNG and says honestly whether it reached the file: the picture
// is encoded in memory first, then written with every write, flush and close checked, so a
// full disk is a failure rather than a truncated file reported as saved.
#include <string>

namespace skyrun {

struct CapturedImage;

class ScreenshotWriter {
public:
    // True when the whole PNG is in `path`; otherwise false with a logged message.
    static bool Write(const CapturedImage& image, const std::string& path);
};

}  // namespace skyrun
