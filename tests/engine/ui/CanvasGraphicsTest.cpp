#include <gtest/gtest.h>

#include <vector>

#include "../render/OffscreenFixture.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace skyrun::test {

namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
constexpr int kSlots = 20;  // more than a canvas makes room for at first

// A row of small squares across the view: slot i is centred at pixel (Column(i), 90).
class CanvasGraphicsTest : public OffscreenFixture {
protected:
    GameObject* canvas = nullptr;

    void SetUp() override {
        MakeCamera();
        canvas = MakeCanvas();
    }
    static float SlotX(int slot) { return -900.0f + 95.0f * static_cast<float>(slot); }
    static int Column(int slot) { return 160 + static_cast<int>(SlotX(slot) / 6.0f); }
    Image* MakeSquare(int slot, Color color) {
        auto* image = MakeElement(canvas, {SlotX(slot), 0}, {90, 90})->AddComponent<Image>();
        image->color = color;
        return image;
    }
    void ExpectRow(const std::vector<Color>& expected) {
        for (int slot = 0; slot < kSlots; ++slot)
            EXPECT_TRUE(Near(PixelAt(Column(slot), 90), expected[static_cast<std::size_t>(slot)]))
                << "slot " << slot;
    }
};

// A canvas whose graphics go and come (destroyed, hidden, switched off, new ones added) draws
// and hits exactly the ones it has now, back to front, however its list was grown before.
TEST_F(CanvasGraphicsTest, ACanvasThatLosesAndRegainsGraphicsDrawsTheOnesItHasNow) {
    std::vector<Image*> squares;
    for (int slot = 0; slot < kSlots; ++slot) squares.push_back(MakeSquare(slot, kRed));
    Frames(1);
    std::vector<Color> row(kSlots, kRed);
    ExpectRow(row);

    world().Destroy(&squares[3]->gameObject());
    squares[7]->gameObject().SetActive(false);
    squares[12]->SetEnabled(false);
    Frames(2);  // the destroyed one goes at the end of the first
    row[3] = row[7] = row[12] = Color::White();
    ExpectRow(row);
    EXPECT_EQ(EventSystem::RaycastUI({static_cast<float>(Column(7)), 90}), nullptr);
    EXPECT_EQ(canvas->GetComponent<Canvas>()->GraphicsInOrder().size(), kSlots - 3u);

    Image* replacement = MakeSquare(3, kBlue);
    squares[7]->gameObject().SetActive(true);
    // Added last, so it is drawn over the square already in slot 5.
    Image* cover = MakeSquare(5, kBlue);
    Frames(1);
    row[3] = row[5] = kBlue;
    row[7] = kRed;
    ExpectRow(row);
    EXPECT_EQ(EventSystem::RaycastUI({static_cast<float>(Column(3)), 90}),
              &replacement->gameObject());
    EXPECT_EQ(EventSystem::RaycastUI({static_cast<float>(Column(5)), 90}), &cover->gameObject());
    EXPECT_EQ(EventSystem::RaycastUI({static_cast<float>(Column(7)), 90}),
              &squares[7]->gameObject());
}

// Canvases made and freed in turn, as a star's number is, each list only their own graphic,
// even where one takes up the room a freed one left.
TEST_F(CanvasGraphicsTest, CanvasesMadeAndFreedInTurnListOnlyTheirOwnGraphics) {
    for (int round = 0; round < 4; ++round) {
        GameObject* label = MakeCanvas();
        auto* own = label->GetComponent<Canvas>();
        own->renderMode = Canvas::RenderMode::WorldSpace;
        auto* image = MakeElement(label, {0, 0}, {10, 10})->AddComponent<Image>();
        const Canvas::GraphicList& listed = own->GraphicsInOrder();
        ASSERT_EQ(listed.size(), 1u) << "round " << round;
        EXPECT_EQ(listed.front(), image) << "round " << round;
        world().Destroy(label);
        Frames(1);
    }
}

}  // namespace
}  // namespace skyrun::test
