/*
 * Finds the viewBox attribute in SVG text and checks its four numbers without throwing or copying
 * the text. Read steps through occurrences of the word, AttributeValue turns one into its quoted
 * value, and ParseNumbers converts that. The first occurrence that is a real attribute settles the
 * result, whether valid or not.
 */
#include "engine/render/SvgViewBox.h"

#include <charconv>
#include <cmath>

namespace skyrun {

namespace {
constexpr std::string_view kAttribute = "viewBox";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t SkipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

// The quoted value after `viewBox` at `at`, or nothing when the text there is no attribute.
std::optional<std::string_view> AttributeValue(std::string_view svg, std::size_t at) {
    at = SkipSpaces(svg, at + kAttribute.size());
    if (at >= svg.size() || svg[at] != '=') return std::nullopt;
    at = SkipSpaces(svg, at + 1);
    if (at >= svg.size() || (svg[at] != '"' && svg[at] != '\'')) return std::nullopt;
    const std::size_t end = svg.find(svg[at], at + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return svg.substr(at + 1, end - at - 1);
}

// Four numbers, each after optional spaces and one optional comma.
bool ParseNumbers(std::string_view value, float (&numbers)[4]) {
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        at = SkipSpaces(value, at);
        if (i > 0 && at < value.size() && value[at] == ',') at = SkipSpaces(value, at + 1);
        if (at < value.size() && value[at] == '+') ++at;  // from_chars takes no plus sign
        const char* begin = value.data() + at;
        auto [stop, error] = std::from_chars(begin, value.data() + value.size(), numbers[i]);
        // from_chars also accepts "inf" and "nan", so a successful parse still needs the finite
        // test. Running out of text fails here too.
        if (error != std::errc() || !std::isfinite(numbers[i])) return false;
        at += static_cast<std::size_t>(stop - begin);
    }
    // Rejects leftovers such as a fifth number or the unit in "64px".
    return SkipSpaces(value, at) == value.size();
}
}  // namespace

SvgViewBoxReader::Result SvgViewBoxReader::Read(std::string_view svg) {
    for (std::size_t at = svg.find(kAttribute); at != std::string_view::npos;
         at = svg.find(kAttribute, at + 1)) {
        // Skips names that merely end in the word, such as data-viewBox.
        const bool startsWord = at > 0 && IsSpace(svg[at - 1]);
        const std::optional<std::string_view> value =
            startsWord ? AttributeValue(svg, at) : std::nullopt;
        if (!value) continue;
        float numbers[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        if (!ParseNumbers(*value, numbers)) return {Status::Invalid, {}};
        const SvgViewBox box{numbers[0], numbers[1], numbers[2], numbers[3]};
        // Two finite sizes can still give a useless ratio: 1e30 over 1e-30 overflows to infinity,
        // and the reverse underflows to zero.
        if (!(box.width > 0.0f && box.height > 0.0f) || !std::isfinite(box.Aspect()) ||
            box.Aspect() <= 0.0f)
            return {Status::Invalid, {}};
        return {Status::Valid, box};
    }
    return {};
}

}  // namespace skyrun
