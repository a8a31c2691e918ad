#pragma once
// The developer panel's memory lines: the process's resident memory and where it lives (see
// MemoryBreakdown), with the share of the heap the renderer's texture pages take, read again
// every second.
#include <cstdint>
#include <string>

#include "engine/app/MemoryBreakdown.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class Text;

class MemoryReadout final : public Component {
public:
    static constexpr float kRefreshSeconds = 1.0f;

    Ref<Text> label;

    void Start() override;
    void Update() override;
    // The lines shown for `shares` and `textureKb` of texture pages, in the current language.
    static std::string Lines(const MemoryShares& shares, std::int64_t textureKb,
                             std::int64_t soundKb);

private:
    void Refresh();

    float sinceRefresh_ = 0.0f;
};

}  // namespace skyrun
