#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/render/RenderSystem.h"

namespace skyrun::test {
namespace {

const Color kRule = Color::FromHex("#3050D0");
const Color kMargin = Color::FromHex("#D03030");
constexpr float kMarginX = -3.0f;
// The camera at z = -10 with a 60 degree view sees 2 * 10 * tan(30 degrees) units of the plane
// z = 0 from the view's top to its bottom.
const float kViewUnits = 20.0f * std::tan(30.0f * 3.14159265f / 180.0f);

struct Shape {
    int width, height;
    bool worldPlane;
};

// A page drawn inside the view: a rule at every whole world y and a margin line; the
// letterbox fill describes the same page, on the world plane or in view pixels.
class LetterboxFillTest : public OffscreenFixture, public testing::WithParamInterface<Shape> {
protected:
    LetterboxFillTest() {
        EXPECT_TRUE(app.render().StartOffscreen(GetParam().width, GetParam().height));
    }

    Camera* BuildPage(bool worldPlane) {
        Camera* camera = MakeCamera();
        for (int y = -8; y <= 8; ++y)
            MakeSprite({0, static_cast<float>(y), 0}, kRule, 1, {100.0f, 0.1f});
        MakeSprite({kMarginX, 0, 0}, kMargin, 2, {0.1f, 100.0f});
        LetterboxFill fill{.ruleColor = kRule,
                           .ruleSpacing = 1.0f,
                           .ruleThickness = 0.1f,
                           .margin = true,
                           .marginColor = kMargin,
                           .marginX = kMarginX,
                           .marginWidth = 0.1f};
        if (worldPlane) {
            fill.onWorldPlane = true;
        } else {
            // View pixels of a view kViewUnits tall, y down from its top: world y = 0 lies
            // half way down, the x = 0 column half way across.
            fill.viewHeight = kViewUnits;
            fill.rulePhase = kViewUnits * 0.5f;
            fill.marginX = kViewUnits * 8.0f / 9.0f + kMarginX;
        }
        camera->letterboxFill = fill;
        return camera;
    }

    bool IsRule(const CapturedImage& image, int x, int y) {
        const std::uint8_t* p = image.Pixel(x, y);
        return Near({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f}, kRule, 0.15f);
    }
    bool IsMargin(const CapturedImage& image, int x, int y) {
        const std::uint8_t* p = image.Pixel(x, y);
        return Near({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f}, kMargin, 0.15f);
    }
    // The centre rows of the rule runs down column `x` between rows y0 and y1.
    std::vector<float> RuleRows(const CapturedImage& image, int x, int y0, int y1) {
        std::vector<float> rows;
        int start = -1;
        for (int y = y0; y <= y1; ++y) {
            const bool rule = y < y1 && IsRule(image, x, y);
            if (rule && start < 0) start = y;
            if (!rule && start >= 0) {
                rows.push_back((start + y - 1) * 0.5f);
                start = -1;
            }
        }
        return rows;
    }
};

TEST_P(LetterboxFillTest, BarsContinueTheRulesAndMarginOfThePageInTheView) {
    const Shape& shape = GetParam();
    BuildPage(shape.worldPlane);
    Frames(1);
    const Rect view = app.render().gameView();
    const CapturedImage image = app.render().CaptureFrame(true);
    const float step = view.height / kViewUnits;  // pixels per rule
    const int vx = static_cast<int>(view.x), vy = static_cast<int>(view.y);
    const int vw = static_cast<int>(view.width), vh = static_cast<int>(view.height);
    // A column clear of the margin, inside the view.
    const int column = vx + vw * 3 / 4;
    const std::vector<float> inView = RuleRows(image, column, vy + 2, vy + vh - 2);
    ASSERT_GE(inView.size(), 3u);
    std::vector<float> inBars;
    if (vx > 0) {
        // Pillarboxed: the side bars carry the very rows of the view's rules.
        inBars = RuleRows(image, vx - 2, vy + 2, vy + vh - 2);
        ASSERT_EQ(inBars.size(), inView.size());
        for (std::size_t i = 0; i < inView.size(); ++i)
            EXPECT_NEAR(inBars[i], inView[i], 1.0f);
        const std::vector<float> right = RuleRows(image, vx + vw + 1, vy + 2, vy + vh - 2);
        EXPECT_EQ(right.size(), inView.size());
    } else {
        // Letterboxed: above and below, the rules go on at the same spacing and phase.
        inBars = RuleRows(image, column, 0, vy);
        const std::vector<float> below = RuleRows(image, column, vy + vh, shape.height);
        inBars.insert(inBars.end(), below.begin(), below.end());
        ASSERT_GE(inBars.size(), 2u);
        for (float row : inBars) {
            const float phase = (row - inView.front()) / step;
            EXPECT_NEAR((phase - std::round(phase)) * step, 0.0f, 1.5f) << "row " << row;
        }
        // ...and the margin line carries on straight across the bars (to within a pixel).
        int marginX = -1;
        for (int x = vx; x < vx + vw && marginX < 0; ++x)
            if (IsMargin(image, x, vy + 2)) marginX = x;
        ASSERT_GE(marginX, 1);
        for (int y : {1, shape.height - 2})
            EXPECT_TRUE(IsMargin(image, marginX - 1, y) || IsMargin(image, marginX, y) ||
                        IsMargin(image, marginX + 1, y))
                << "row " << y;
        EXPECT_FALSE(IsMargin(image, column, 1));
    }
}

TEST_P(LetterboxFillTest, TheGameViewItselfAndItsInputMappingAreUntouched) {
    Camera* camera = BuildPage(GetParam().worldPlane);
    const LetterboxFill fill = *camera->letterboxFill;
    CapturedImage views[2];
    Rect fitted[2];
    Vec3 touched[2];
    for (bool fillOn : {false, true}) {
        if (fillOn)
            camera->letterboxFill = fill;
        else
            camera->letterboxFill.reset();
        Frames(1);
        views[fillOn] = app.render().CaptureFrame();
        fitted[fillOn] = app.render().gameView();
        touched[fillOn] = Camera::main()->ScreenToWorldPoint({40.0f, 30.0f, 10.0f});
    }
    EXPECT_EQ(views[true].rgb, views[false].rgb);
    EXPECT_EQ(fitted[true], fitted[false]);
    EXPECT_EQ(touched[true], touched[false]);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, LetterboxFillTest,
                         testing::Values(Shape{1024, 768, true}, Shape{390, 844, true},
                                         Shape{1266, 585, true}, Shape{1024, 768, false},
                                         Shape{390, 844, false}, Shape{1266, 585, false}));

}  // namespace
}  // namespace skyrun::test
