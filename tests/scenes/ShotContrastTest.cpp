// Every shot stands out from the notebook paper, in the normal look and in the inverted one:
// drawn at 1280x720 over bare paper, its drawing holds pixels of strong contrast to the paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CapturedImage.h"
#include "engine/render/ColorCurvesEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyFixture.h"

namespace skyrun::test {
namespace {

// WCAG's relative luminance of an sRGB pixel.
float Luminance(const std::uint8_t* p) {
    const auto channel = [](std::uint8_t v) {
        const float c = static_cast<float>(v) / 255.0f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(p[0]) + 0.7152f * channel(p[1]) + 0.0722f * channel(p[2]);
}

float Contrast(const std::uint8_t* a, const std::uint8_t* b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class ShotContrastTest : public EnemyFixture {
protected:
    void SetUp() override {
        if (!app.render().StartOffscreen(1280, 720)) GTEST_SKIP() << "no offscreen renderer here";
        EnemyFixture::SetUp();
        FreezeHead({-7.0f, 8.0f, 0.0f});
        Seconds(3.0f);  // the camera settles
    }

    // Pixels of `object`'s drawing that contrast with the paper beside it by 3:1 or more.
    int StrongPixels(const GameObject& object) {
        const CapturedImage frame = app.render().CaptureFrame();
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        const float toPixels = static_cast<float>(frame.height) / static_cast<float>(Screen::height());
        for (const SpriteRenderer* sprite : object.GetComponentsInChildren<SpriteRenderer>()) {
            Vec3 c[4];
            sprite->WorldCorners(c);
            for (const Vec3& corner : c) {
                const Vec3 s = Camera::main()->WorldToScreenPoint(corner) * toPixels;
                left = std::min(left, s.x), right = std::max(right, s.x);
                bottom = std::min(bottom, s.y), top = std::max(top, s.y);
            }
        }
        const int x0 = std::max(0, static_cast<int>(left)), x1 = std::min(frame.width - 1, static_cast<int>(right));
        const int y0 = std::max(0, frame.height - static_cast<int>(top));
        const int y1 = std::min(frame.height - 1, frame.height - static_cast<int>(bottom));
        // Bare paper a little to the left of the drawing.
        const std::uint8_t* paper = frame.Pixel(std::max(0, x0 - 24), (y0 + y1) / 2);
        int strong = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) strong += Contrast(frame.Pixel(x, y), paper) >= 3.0f ? 1 : 0;
        return strong;
    }
};

TEST_F(ShotContrastTest, EveryShotStandsOutFromThePaperInBothLooks) {
    const char* shots[] = {"Projectile/Bullet", "Projectile/Missile", "Projectile/AirPlaneRocket",
                           "Projectile/Bomb"};
    auto* invert = Camera::main()->gameObject().GetComponent<ColorCurvesEffect>();
    ASSERT_NE(invert, nullptr);
    for (const bool inverted : {false, true}) {
        invert->SetEnabled(inverted);
        for (const char* name : shots) {
            GameObject* shot = SpawnShot(name, {0.0f, 5.0f, 0.0f});
            if (auto* body = shot->GetComponent<Rigidbody2D>()) body->SetGravityScale(0.0f);
            Frames(2);
            // A 12-pixel shot's outline alone is some 30 pixels.
            EXPECT_GE(StrongPixels(*shot), 30) << name << (inverted ? " inverted" : "");
            shot->SetActive(false);
        }
    }
}

}  // namespace
}  // namespace skyrun::test
