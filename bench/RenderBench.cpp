// Cost of building and submitting one frame: 300 sprites, 40 texts and a UI canvas at
// 1920x1080, drawn offscreen by the software renderer (so the time includes rasterising the
// pixels, which a GPU does off the game thread), with the draw calls it took.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace skyrun {
namespace {

// BuildScene registers these under "bench/0" to "bench/2" with a loop that counts to 3 by hand, so
// adding an entry here means changing that bound and the i % 3 that hands the art to sprites.
constexpr const char* kArt[] = {
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'><circle cx='32' cy='32' r='28' "
    "fill='#FFC94D' stroke='#2A2A33' stroke-width='4'/></svg>",
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'><rect x='6' y='6' width='52' "
    "height='52' rx='8' fill='#7FD1AE' stroke='#2A2A33' stroke-width='4'/></svg>",
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'><path d='M32 4 L60 60 L4 60 Z' "
    "fill='#E07A7A' stroke='#2A2A33' stroke-width='4'/></svg>",
};

// Gives back the object rather than its RectTransform, so the caller can chain the Text, Image or
// Button that belongs on the same object.
GameObject* UiElement(World& world, GameObject* parent, Vec2 position, Vec2 size) {
    GameObject* object = world.CreateObject("ui");
    object->transform().SetParent(&parent->transform(), false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

void BuildScene(World& world) {
    GameObject* camera = world.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 5, -11});
    camera->AddComponent<Camera>();
    for (int i = 0; i < 3; ++i) SpriteCache::RegisterArt("bench/" + std::to_string(i), kArt[i]);
    // Lays out 30 columns by 10 rows: i = 299 is column 29, row 9, which lands at x = 8.4, y =
    // 9.9, z = 4.
    for (int i = 0; i < 300; ++i) {
        GameObject* object = world.CreateObject("sprite");
        object->transform().SetPosition(
            {(i % 30) * 0.6f - 9.0f, (i / 30) * 1.1f, static_cast<float>(i % 5)});
        // Art repeats every 3 sprites and sorting order every 4, so neighbours differ in both and
        // the sorting and batching work gets mixed input.
        object->AddComponent<SpriteRenderer>(SpriteDef{.sprite = "bench/" + std::to_string(i % 3),
                                                       .size = {0.6f, 0.6f},
                                                       .sortingOrder = i % 4});
    }
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    // Eight columns by five rows, with x from -780 to 760 and y from -300 to 180.
    for (int i = 0; i < 40; ++i) {
        auto* text = UiElement(world, canvas,
                               {(i % 8) * 220.0f - 780.0f, (i / 8) * 120.0f - 300.0f}, {200, 100})
                         ->AddComponent<Text>();
        // Each text gets its own string, from "Score 0" to "Score 1443".
        text->SetText("Score " + std::to_string(i * 37));
        text->fontSize = 36;
    }
    for (int i = 0; i < 6; ++i) {
        GameObject* button = UiElement(world, canvas, {i * 260.0f - 650.0f, 420.0f}, {220, 120});
        button->AddComponent<Image>()->SetSprite("bench/1");
        button->AddComponent<Button>();
    }
}

// state.range(0): 1 draws the pixels in software, 0 measures the game thread alone (build,
// layout, projection, sorting and batching).
void BM_RenderFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    // Set before the App exists, so that SDL picks its dummy video driver and needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    App app(std::make_unique<FixedFrameClock>(), nullptr);
    app.render().StartOffscreen(1920, 1080);
    BuildScene(app.world());
    app.RunFrames(3);  // rasterise the art and glyphs once
    // Switched only after the warm-up frames, so both arguments go through the same preparation.
    app.render().SetDrawEnabled(state.range(0) != 0);
    // Times Render alone; the world is not stepped between iterations, so every pass sees the same
    // scene.
    for (auto _ : state) app.render().Render();
    // Read after the timed loop, so collecting the counters adds nothing to the measured time.
    state.counters["draw_calls"] = app.render().stats().drawCalls;
    state.counters["quads"] = app.render().stats().quads;
    Log::SetQuiet(false);
}
BENCHMARK(BM_RenderFrame)
    ->ArgName("software_raster")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace skyrun
