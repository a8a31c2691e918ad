#pragma once
// A dotted version number of two to four non-negative components (major.minor[.build[.revision]]),
// ordered component by component, where a missing component ranks below any present one.
#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace skyrun {

class VersionNumber {
public:
    // The version `text` names; nothing when it is not 2 to 4 dot-separated decimal numbers.
    static std::optional<VersionNumber> Parse(std::string_view text);

    // The number of components given (2 to 4).
    int componentCount() const { return count_; }
    // Component `index` (0 = major), or -1 when it was not given.
    int component(int index) const { return parts_[static_cast<std::size_t>(index)]; }
    std::string ToString() const;

    std::strong_ordering operator<=>(const VersionNumber& other) const;
    bool operator==(const VersionNumber& other) const = default;

private:
    static constexpr int kMissing = -1;
    VersionNumber() = default;

    std::array<int, 4> parts_{kMissing, kMissing, kMissing, kMissing};
    int count_ = 0;
};

}  // namespace skyrun
