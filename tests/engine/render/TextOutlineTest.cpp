// A label's outline: ink of the outline colour all around the glyphs, the glyphs still on top,
// and none of it when the label has no outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/render/CapturedImage.h"
#include "engine/ui/Text.h"

namespace skyrun::test {
namespace {

const Color kFill{0, 1, 0, 1};
const Color kInk{1, 0, 0, 1};

// Where a frame shows the fill, where the outline ink, and how far apart they lie.
struct Inked {
    std::vector<bool> fill, ink;
    int width = 0, height = 0;

    explicit Inked(const CapturedImage& image) : width(image.width), height(image.height) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* p = image.Pixel(x, y);
                fill.push_back(p[1] > 200 && p[0] < 60 && p[2] < 60);
                ink.push_back(p[0] > 200 && p[1] < 60 && p[2] < 60);
            }
    }
    bool At(const std::vector<bool>& mask, int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               mask[static_cast<std::size_t>(y * width + x)];
    }
    int Count(const std::vector<bool>& mask) const {
        return static_cast<int>(std::count(mask.begin(), mask.end(), true));
    }
    // Pixel box of a mask: left, top, right, bottom.
    std::array<int, 4> Box(const std::vector<bool>& mask) const {
        std::array<int, 4> box{width, height, -1, -1};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(mask, x, y))
                    box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
                           std::max(box[3], y)};
        return box;
    }
    // True when every ink pixel has a fill pixel within `reach`.
    bool InkHugsTheFill(int reach) const {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (!At(ink, x, y)) continue;
                bool near = false;
                for (int dy = -reach; dy <= reach && !near; ++dy)
                    for (int dx = -reach; dx <= reach && !near; ++dx)
                        near = At(fill, x + dx, y + dy);
                if (!near) return false;
            }
        return true;
    }
};

class TextOutlineTest : public OffscreenFixture {
protected:
    // "+5" large in the middle of the 320x180 view (canvas units are six pixels here).
    Inked Draw(float outlineWidth) {
        MakeCamera();
        GameObject* canvas = MakeCanvas();
        auto* text = MakeElement(canvas, {0, 0}, {1600, 900})->AddComponent<Text>();
        text->SetText("+5");
        text->fontSize = 480;
        text->color = kFill;
        text->outlineColor = kInk;
        text->outlineWidth = outlineWidth;
        Frames(1);
        return Inked(app.render().CaptureFrame());
    }
};

TEST_F(TextOutlineTest, AnOutlinedLabelInksItsOutlineColourAllAroundTheGlyphs) {
    const Inked frame = Draw(18.0f);  // three pixels
    ASSERT_GT(frame.Count(frame.fill), 200) << "the glyphs still draw over their outline";
    ASSERT_GT(frame.Count(frame.ink), 100);
    EXPECT_TRUE(frame.InkHugsTheFill(4)) << "the outline keeps close to the glyphs";
    const auto fill = frame.Box(frame.fill);
    const auto ink = frame.Box(frame.ink);
    EXPECT_LT(ink[0], fill[0]) << "ink on the left";
    EXPECT_LT(ink[1], fill[1]) << "ink above";
    EXPECT_GT(ink[2], fill[2]) << "ink on the right";
    EXPECT_GT(ink[3], fill[3]) << "ink below";
}

TEST_F(TextOutlineTest, APlainLabelInksNoOutline) {
    const Inked frame = Draw(0.0f);
    ASSERT_GT(frame.Count(frame.fill), 200);
    EXPECT_EQ(frame.Count(frame.ink), 0);
}

}  // namespace
}  // namespace skyrun::test
