// A clip file on its own: any JSON is read with finite numbers or refused with a data error
// naming the clip or a JSON kind error, never another kind of failure.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/AnimationClipParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skyrun;
    const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    std::shared_ptr<const AnimationClip> clip;
    try {
        clip = AnimationClipParser::Parse(json, "fuzz");
    } catch (const AnimationDataError& e) {
        if (std::string(e.what()).find("fuzz") == std::string::npos) std::abort();
        return 0;
    } catch (const nlohmann::json::exception&) {
        return 0;  // a value of the wrong JSON kind, refused as the controller loader does
    }
    if (!clip || !std::isfinite(clip->length)) std::abort();
    for (const AnimationTrack& track : clip->tracks)
        for (const AnimationKey& key : track.keys)
            for (int i = 0; i < 4; ++i)
                if (!std::isfinite(key.value[i])) std::abort();
    return 0;
}
