// Level design files come from the designers' tools and the data folder: any bytes either
// decode or are refused with a reason, and what decodes writes back to bytes that decode to
// the same levels.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "game/levels/LevelDesignDecoder.h"
#include "game/levels/LevelDesignEncoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skyrun;
    std::string error;
    const auto levels = LevelDesignDecoder::Decode(std::span(data, size), error);
    if (!levels) {
        if (error.empty()) std::abort();  // a refusal must say why
        return 0;
    }
    const std::vector<std::uint8_t> written = LevelDesignEncoder::Encode(*levels);
    const auto again = LevelDesignDecoder::Decode(written, error);
    if (!again || LevelDesignEncoder::Encode(*again) != written) std::abort();
    return 0;
}
