/*
 * Writes one cost per line and closes before the check, so a failed flush counts.
 */
#include "engine/app/FrameCostLog.h"

#include <fstream>

namespace skyrun {

bool FrameCostLog::Write(const std::filesystem::path& file) const {
    std::ofstream out(file);
    for (double cost : costs_) out << cost << '\n';
    out.close();
    return static_cast<bool>(out);
}

}  // namespace skyrun
