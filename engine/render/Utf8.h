#pragma once
// UTF-8 decoding for text layout; malformed bytes come out as U+FFFD.
#include <cstdint>
#include <string_view>
#include <vector>

namespace skyrun {

std::vector<std::uint32_t> DecodeUtf8(std::string_view text);

}  // namespace skyrun
