#pragma once
// An app drawing into memory with the software renderer (no display), with helpers to build
// a camera, sprites and a screen canvas and to read back pixels.
#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/AppFixture.h"

namespace skyrun::test {

// A plain white square: its colour on screen is the renderer's colour.
inline constexpr const char* kSquareSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'>"
    "<rect width='16' height='16' fill='#FFFFFF'/></svg>";

class OffscreenFixture : public AppFixture {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

protected:
    OffscreenFixture() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SpriteCache::RegisterArt("test/square", kSquareSvg);
        EXPECT_TRUE(app.render().StartOffscreen(kWidth, kHeight));
    }
    ~OffscreenFixture() override { EventSystem::SetWorldPicker(nullptr); }

    Camera* MakeCamera(Vec3 position = {0, 0, -10}, float fov = 60.0f) {
        GameObject* object = world().CreateObject("Main Camera");
        object->SetTag("MainCamera");
        object->transform().SetPosition(position);
        auto* camera = object->AddComponent<Camera>();
        camera->fieldOfView = fov;
        camera->backgroundColor = Color::White();
        return camera;
    }

    SpriteRenderer* MakeSprite(Vec3 position, Color color, int order = 0, Vec2 size = {1, 1}) {
        GameObject* object = world().CreateObject("Sprite");
        object->transform().SetPosition(position);
        return object->AddComponent<SpriteRenderer>(SpriteDef{
            .sprite = "test/square", .size = size, .color = color, .sortingOrder = order});
    }

    GameObject* MakeCanvas() {
        GameObject* object = world().CreateObject("Canvas");
        object->AddComponent<Canvas>();
        return object;
    }

    // A child UI element of `parent` centred at `position` (reference units) of `size`.
    GameObject* MakeElement(GameObject* parent, Vec2 position, Vec2 size,
                            const char* name = "Element") {
        GameObject* object = world().CreateObject(name);
        object->transform().SetParent(&parent->transform(), false);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return object;
    }

    // Colour of a game-view pixel, x from the left and y from the BOTTOM (as touches count).
    Color PixelAt(int x, int y) {
        const CapturedImage image = app.render().CaptureFrame();
        if (image.empty()) return Color::Clear();
        const std::uint8_t* p = image.Pixel(x, image.height - 1 - y);
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
    }
};

// Colours compared to within a few steps of 255, as filtering and blending round.
inline bool Near(Color a, Color b, float tolerance = 0.06f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace skyrun::test
