/*
 * Converts dotted text to at most four integers and back, and orders the results. Parse fills the
 * components from the left and leaves the rest at -1, which the comparison relies on.
 */
#include "game/startup/VersionNumber.h"

#include <charconv>

namespace skyrun {

namespace {
// One component: decimal digits only, no sign, within int.
std::optional<int> ParseComponent(std::string_view text) {
    // Catches the empty pieces of "", "1..2" and "1.".
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars reports overflow as an error and stops at the first non-digit, so "3b" leaves
    // `stop` short of `end`. It does accept a minus, so "-0" would pass as 0 without the sign
    // test.
    if (error != std::errc() || stop != end || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    return value;
}
}  // namespace

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
    VersionNumber version;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view piece = text.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        const std::optional<int> value = ParseComponent(piece);
        // The count is tested before the write, so the fifth piece of "1.2.3.4.5" is refused
        // instead of landing past the array.
        if (!value || version.count_ == 4) return std::nullopt;
        version.parts_[static_cast<std::size_t>(version.count_++)] = *value;
        if (dot == std::string_view::npos) break;
        // After a trailing dot `start` equals the text's size, which substr still allows; it gives
        // an empty piece that fails on the next round.
        start = dot + 1;
    }
    if (version.count_ < 2) return std::nullopt;
    return version;
}

std::string VersionNumber::ToString() const {
    std::string text;
    // Stops at the given components, so no -1 is printed. Leading zeros are lost: "1.02" comes
    // back as "1.2".
    for (int i = 0; i < count_; ++i) {
        if (i > 0) text += '.';
        text += std::to_string(parts_[static_cast<std::size_t>(i)]);
    }
    return text;
}

// 1.2 is held as {1, 2, -1, -1} and 1.2.0 as {1, 2, 0, -1}, so the third component puts 1.2 first.
// The defaulted equality also tells them apart, which keeps both operators in agreement.
std::strong_ordering VersionNumber::operator<=>(const VersionNumber& other) const {
    // Missing components are -1, so they rank below every present one, 0 included.
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i] != other.parts_[i]) return parts_[i] <=> other.parts_[i];
    return std::strong_ordering::equal;
}

}  // namespace skyrun
