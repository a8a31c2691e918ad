#pragma once
// Each frame's own cost (the game's work, not the wait for the display) in milliseconds, kept
// for --frame-costs and written one a line at the end, so the same run can be compared across
// builds (scripts/bench sets the browser's against the desktop's).
#include <filesystem>
#include <vector>

namespace skyrun {

class FrameCostLog {
public:
    void Add(double milliseconds) { costs_.push_back(milliseconds); }
    const std::vector<double>& costs() const { return costs_; }
    // False when the file cannot be written in full.
    bool Write(const std::filesystem::path& file) const;

private:
    std::vector<double> costs_;
};

}  // namespace skyrun
