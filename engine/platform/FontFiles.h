#pragma once
// Finds the font file for a family pattern such as "DejaVu Sans:bold": through fontconfig on the
// desktop, among the fonts the page bundles in the browser.
#include <string>

namespace skyrun {

class FontFiles {
public:
    // The file that best matches `pattern`, with a warning when it is another family; empty
    // when there is none at all.
    static std::string Find(const std::string& pattern);
};

}  // namespace skyrun
