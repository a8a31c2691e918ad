/*
 * Rebuilds a block of memory figures at start and about once per second of real time, and puts it
 * on the label. Process shares, texture bytes and sound bytes are all brought to kilobytes first,
 * then rounded to megabytes line by line.
 */
#include "game/devtools/MemoryReadout.h"

#include <utility>

#include "engine/audio/SoundBank.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "game/common/PhraseText.h"

namespace skyrun {

namespace {

// Whole megabytes, rounded to the nearest.
long long Megabytes(std::int64_t kilobytes) {
    // Adding half a megabyte before the truncating division does the rounding: 1535 gives 1, 1536
    // gives 2.
    return (kilobytes + 512) / 1024;
}

}  // namespace

void MemoryReadout::Start() {
    Refresh();
}

void MemoryReadout::Update() {
    sinceRefresh_ += Time::unscaledDeltaTime();
    if (sinceRefresh_ < kRefreshSeconds) return;
    // Resetting to zero drops the overshoot, so a long stall leads to one refresh and not a burst
    // of them.
    sinceRefresh_ = 0.0f;
    Refresh();
}

void MemoryReadout::Refresh() {
    // The pages live in the GL driver's allocations, which smaps counts as heap.
    const RenderSystem* render = RenderSystem::Current();
    // Without a render system the texture line reads 0 instead of disappearing.
    const std::int64_t textureKb =
        render ? static_cast<std::int64_t>(render->textureBytes() / 1024) : 0;
    const auto soundKb = static_cast<std::int64_t>(SoundBank::heldBytes() / 1024);
    if (Text* text = label.Get())
        text->SetText(Lines(MemoryBreakdown::OfThisProcess(), textureKb, soundKb));
}

std::string MemoryReadout::Lines(const MemoryShares& shares, std::int64_t textureKb,
                                 std::int64_t soundKb) {
    const std::pair<const char*, std::int64_t> lines[] = {
        {"Settings/Memory Resident", shares.residentKb},
        {"Settings/Memory GL", shares.glDriverKb},
        {"Settings/Memory Heap", shares.heapKb},
        {"Settings/Memory Textures", textureKb},
        {"Settings/Memory Sounds", soundKb},
        {"Settings/Memory Fonts", shares.fontsKb},
        {"Settings/Memory Audio", shares.audioKb},
        {"Settings/Memory Code", shares.codeKb},
        {"Settings/Memory Libraries", shares.librariesKb},
    };
    std::string text;
    for (const auto& [key, kilobytes] : lines) {
        if (!text.empty()) text += '\n';
        text += PhraseText::Replaced(key, Megabytes(kilobytes));
    }
    return text;
}

}  // namespace skyrun
