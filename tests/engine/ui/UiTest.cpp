/*
 * Drives the UI through injected mouse and key input and checks what is hit, what the controls
 * report and which pixels are drawn. Elements are placed in reference units around the canvas
 * centre, while input and pixels use screen coordinates, so the numbers go back and forth by a
 * factor of six. Input is handled when a frame runs, so each press, move or release is followed by
 * Frames before its result is read. Controls made later lie on top of earlier ones in the same
 * canvas.
 */
#include <gtest/gtest.h>

#include "../render/OffscreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace skyrun::test {
namespace {

const Color kRed{1, 0, 0, 1};

// At 320x180 the 1920x1080 reference canvas is scaled by 1/6: reference (0, 0) is the
// centre pixel (160, 90) and 600 reference units are 100 pixels.
class UiTest : public OffscreenFixture {
protected:
    GameObject* canvas = nullptr;

    void SetUp() override {
        MakeCamera();
        canvas = MakeCanvas();
    }
    // Places the image directly under the canvas; tests that need another parent move it
    // afterwards.
    Image* MakeImage(Vec2 position, Vec2 size, Color color, const char* name = "Image") {
        auto* image = MakeElement(canvas, position, size, name)->AddComponent<Image>();
        image->color = color;
        return image;
    }
    Button* MakeButton(Vec2 position, Vec2 size, int* clicks) {
        Image* image = MakeImage(position, size, Color::White(), "Button");
        auto* button = image->gameObject().AddComponent<Button>();
        // The listener keeps the pointer and not the number, so the counter has to live for as
        // long as the button can be clicked.
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
    void Click(Vec2 at, Vec2 releaseAt) {
        input.MouseDown(MouseButton::Left, at);
        // Press and release go into separate frames, so the release finds a control that is
        // already pressed.
        Frames(1);
        input.MouseUp(MouseButton::Left, releaseAt);
        Frames(1);
    }
    void Click(Vec2 at) { Click(at, at); }
};

TEST_F(UiTest, TheTopmostRaycastableGraphicUnderThePointerIsHit) {
    Image* back = MakeImage({0, 0}, {600, 600}, Color::White(), "Back");
    Image* front = MakeImage({150, 0}, {300, 300}, Color::White(), "Front");
    Frames(1);
    // Front covers x from 0 to 300 units, pixels 160 to 210, and Back covers pixels 110 to 210. So
    // 175 lies in both, 140 in Back alone, and (10, 10) in neither.
    EXPECT_EQ(EventSystem::RaycastUI({175, 90}), &front->gameObject());
    EXPECT_EQ(EventSystem::RaycastUI({140, 90}), &back->gameObject());
    EXPECT_EQ(EventSystem::RaycastUI({10, 10}), nullptr);
    front->raycastTarget = false;
    // Read with no frame in between: the ray test uses the flag as it is now.
    EXPECT_EQ(EventSystem::RaycastUI({175, 90}), &back->gameObject());
    // Put back, so that the last check depends on the group alone.
    front->raycastTarget = true;
    // A group that does not block lets the pointer through to what lies below.
    front->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::RaycastUI({175, 90}), &back->gameObject());
}

TEST_F(UiTest, ScreenCanvasScalesFromTheReferenceResolution) {
    MakeImage({-660, 0}, {600, 1080}, kRed);
    Frames(1);
    // x from -960 to -360 reference units: pixels 0 to 100.
    EXPECT_TRUE(Near(PixelAt(5, 90), kRed));
    // The image is 1080 units high, the full 180 rows, so it is also red near the top edge.
    EXPECT_TRUE(Near(PixelAt(95, 170), kRed));
    // A few pixels past the edge at 100, clear of any blending along it.
    EXPECT_TRUE(Near(PixelAt(106, 90), Color::White()));
}

TEST_F(UiTest, FillAmountsShowOnlyTheFilledPart) {
    // The image covers pixels 110 to 210 across and 40 to 140 up. Half from the left fills up to
    // 160, so 130 is red and 190 is not. A quarter from the right fills from 185, so 200 is red. A
    // quarter from the bottom fills up to row 65, so 50 is red and 100 is not.
    const struct {
        Image::FillMethod method;
        int origin;
        float amount;
        Vec2 filled, empty;
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.5f, {130, 90}, {190, 90}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {200, 90}, {150, 90}},
        {Image::FillMethod::Vertical, 0, 0.25f, {160, 50}, {160, 100}},
        // From the top, clockwise, a quarter: the upper right quadrant only.
        {Image::FillMethod::Radial360, 2, 0.25f, {190, 120}, {130, 120}},
        {Image::FillMethod::Radial360, 2, 0.25f, {190, 120}, {190, 60}},
    };
    Image* image = MakeImage({0, 0}, {600, 600}, kRed);
    // The method, origin and amount set below take effect for this type of image.
    image->type = Image::Type::Filled;
    for (const auto& c : cases) {
        // One image goes through the cases in turn, so each has to replace the method, origin and
        // amount the one before left behind.
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(c.amount);
        Frames(1);
        EXPECT_TRUE(Near(PixelAt(c.filled.x, c.filled.y), kRed))
            << static_cast<int>(c.method) << " " << c.amount;
        EXPECT_TRUE(Near(PixelAt(c.empty.x, c.empty.y), Color::White()))
            << static_cast<int>(c.method);
    }
    // At zero nothing may be left, not even a sliver at the centre where the radial parts meet.
    image->SetFillAmount(0.0f);
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(160, 90), Color::White()));
}

TEST_F(UiTest, ButtonClicksOnReleaseOverItselfAndARemovedListenerNoLongerFires) {
    int clicks = 0, other = 0;
    Button* button = MakeButton({0, 0}, {600, 300}, &clicks);
    // The id is kept because it is what takes this one listener off again while the first stays.
    const int id = button->onClick.AddListener([&other] { ++other; });
    Click({160, 90});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(other, 1);
    button->onClick.RemoveListener(id);
    Click({160, 90});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(other, 1);
    // The press is on the button, but a click needs the release there too. The button covers
    // pixels 110 to 210 by 65 to 115, and (10, 10) is well outside.
    Click({160, 90}, {10, 10});  // released outside
    EXPECT_EQ(clicks, 2);
    button->SetInteractable(false);
    Click({160, 90});
    EXPECT_EQ(clicks, 2);
    button->onClick.RemoveAllListeners();
    // Made clickable again first, so that the unchanged count below is due to the missing
    // listeners and not to a locked button.
    button->SetInteractable(true);
    Click({160, 90});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, CanvasGroupFadesAndLocksItsSubtree) {
    int clicks = 0;
    GameObject* panel = MakeElement(canvas, {0, 0}, {1200, 600}, "Panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    Button* button = MakeButton({0, 0}, {600, 300}, &clicks);
    // MakeButton puts the button under the canvas, so it is moved into the group's subtree here.
    // Panel and canvas share a centre, so keeping the local pose leaves it at pixel (160, 90).
    button->transform().SetParent(&panel->transform(), false);
    // Red against the white background; a white button would look the same faded or not.
    button->gameObject().GetComponent<Image>()->color = kRed;
    group->interactable = false;
    Click({160, 90});
    EXPECT_EQ(clicks, 0);
    // The button's own setting was not changed: the answer takes in the group above it.
    EXPECT_FALSE(button->IsInteractable());
    group->interactable = true;
    Click({160, 90});
    EXPECT_EQ(clicks, 1);
    group->alpha = 0.0f;
    Frames(1);
    // The alpha is set on the panel and the pixel belongs to the button, so white here shows that
    // the fade is passed down.
    EXPECT_TRUE(Near(PixelAt(160, 90), Color::White()));
}

// Stands in for the physics query: an object counts as under the pointer within 20 pixels.
struct CirclePicker {
    // Not owned; the object must live as long as the picker may be asked.
    GameObject* object;
    WorldHit operator()(Vec2 screen) const {
        const Vec3 centre = Camera::main()->WorldToScreenPoint(object->transform().position());
        // The distance is taken on the screen, in pixels, so depth plays no part. An empty hit
        // means nothing is under the pointer.
        if (glm::length(Vec2(centre.x, centre.y) - screen) > 20.0f) return {};
        return {object, object->transform().position()};
    }
};

TEST_F(UiTest, WithNoUiHitThePointerGoesToTheWorldObjectUnderIt) {
    GameObject* prop = world().CreateObject("Play");
    prop->transform().SetPosition({-3, 0, 0});
    auto* trigger = prop->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->onPointerDown.AddListener([&](PointerEventData&) { seen.push_back("down"); });
    trigger->onDrag.AddListener([&](PointerEventData&) { seen.push_back("drag"); });
    trigger->onPointerClick.AddListener([&](PointerEventData&) { seen.push_back("click"); });
    EventSystem::SetWorldPicker(CirclePicker{prop});
    Frames(1);
    const Vec3 at = Camera::main()->WorldToScreenPoint({-3, 0, 0});
    input.MouseDown(MouseButton::Left, {at.x, at.y});
    Frames(1);
    // Four pixels are enough for a drag but stay within the picker's 20, so the release falls on
    // the same object and the click still comes.
    input.MouseMove({at.x + 4, at.y});
    Frames(1);
    input.MouseUp(MouseButton::Left, {at.x + 4, at.y});
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag", "click"}));
    // UI on top of the object takes the pointer instead.
    MakeImage({at.x * 6 - 960, at.y * 6 - 540}, {300, 300}, Color::White());
    seen.clear();
    // The image was centred on this same pixel: times six, less half of 1920 or 1080, turns a
    // pixel into reference units. The object is still under the pointer, but the image gets there
    // first.
    Click({at.x, at.y});
    EXPECT_TRUE(seen.empty());
}

TEST_F(UiTest, DraggingAButtonInsideAScrollViewScrollsInsteadOfClicking) {
    GameObject* view = MakeElement(canvas, {0, 0}, {600, 600}, "Scroll View");
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = MakeElement(view, {0, 0}, {600, 1800}, "Content");
    scroll->content = content->GetComponent<RectTransform>();
    scroll->horizontal = false;
    // Without inertia the content stops with the pointer, so where it ends can be worked out.
    scroll->inertia = false;
    int clicks = 0;
    Button* button = MakeButton({0, 0}, {500, 200}, &clicks);
    button->transform().SetParent(&content->transform(), false);
    // 1 is the top of the content and 0 the bottom. The content is 1800 high in a view of 600,
    // which leaves 1200 to scroll.
    scroll->SetVerticalNormalizedPosition(1.0f);
    // Taken after the scroll to the top, so the difference below measures the drag alone.
    const float top = content->transform().localPosition().y;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    input.MouseDown(MouseButton::Left, {160, 90});
    Frames(1);
    // Eight small moves with a frame each, as a real drag would come. A single jump would not show
    // where the drag starts.
    for (float y = 95; y <= 130; y += 5) {
        input.MouseMove({160, y});
        Frames(1);
    }
    input.MouseUp(MouseButton::Left, {160, 130});
    Frames(1);
    // The button was pressed and the release may still be over it, yet no click comes because the
    // scroll view took the drag.
    EXPECT_EQ(clicks, 0);
    // The drag starts once past 10 pixels, with the step that crossed it (from 100); those 30
    // pixels are 180 reference units: the content moved up, toward its bottom.
    EXPECT_NEAR(content->transform().localPosition().y - top, 180.0f, 1.0f);
    // 180 of the 1200 units that can be scrolled is 0.15, so the position falls from 1 to 0.85.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 180.0f / 1200.0f, 1e-3f);
    // Values outside 0 to 1 are brought back to the nearest end.
    scroll->SetVerticalNormalizedPosition(-3.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(UiTest, ScrollViewClipsItsContent) {
    GameObject* view = MakeElement(canvas, {0, 0}, {600, 600}, "Scroll View");
    view->AddComponent<RectMask2D>();
    // The image would cover pixels 10 to 310, but the view spans 110 to 210. Pixel 250 lies in the
    // image and outside the view, so white there shows the clipping.
    MakeImage({0, 0}, {1800, 300}, kRed)->transform().SetParent(&view->transform(), false);
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(160, 90), kRed));
    EXPECT_TRUE(Near(PixelAt(250, 90), Color::White()));
}

TEST_F(UiTest, TogglesInAGroupActAsRadioButtonsAndSlidersFollowThePointer) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 2; ++i) {
        // The two are centred at x = -300 and 300, pixels 110 and 210, and at y = 300, row 140.
        Image* image = MakeImage({-300.0f + 600.0f * i, 300}, {300, 300}, Color::White(), "Toggle");
        auto* toggle = image->gameObject().AddComponent<Toggle>();
        toggle->group = group;
        // Sets the starting state, first on and second off, without reporting it as a change by
        // the user.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggles.push_back(toggle);
    }
    std::vector<bool> changes;
    // Listens to the first toggle while the second is clicked, so the single false recorded is the
    // group switching the first one off.
    toggles[0]->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Frames(1);
    Click({210, 140});
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(changes, std::vector<bool>{false});

    auto* slider = MakeImage({0, -300}, {1200, 120}, Color::White(), "Slider")
                       ->gameObject()
                       .AddComponent<Slider>();
    // Lies outside the slider's range, so a listener that never ran could not be taken for one
    // that reported a value.
    float reported = -1.0f;
    slider->onValueChanged.AddListener([&](float v) { reported = v; });
    Frames(1);
    // The slider is 1200 units wide, 200 pixels from 60 to 260, and lies at row 90 - 50 = 40. 110
    // is 50 pixels along, a quarter. The press alone already moves the value.
    input.MouseDown(MouseButton::Left, {110, 40});  // a quarter along 60..260
    Frames(1);
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
    // Past the right end at 260 and off the slider, but still held: the drag goes on and the value
    // stops at 1.
    input.MouseMove({300, 40});
    Frames(1);
    input.MouseUp(MouseButton::Left, {300, 40});
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_FLOAT_EQ(reported, 1.0f);
}

TEST_F(UiTest, ArrowsMoveTheFocusBetweenButtonsAndEnterPressesTheFocusedOne) {
    int left = 0, right = 0;
    MakeButton({-400, 0}, {300, 300}, &left);
    MakeButton({400, 0}, {300, 300}, &right);
    Frames(1);
    input.KeyPress(Key::Right);  // first press focuses the top-left control
    Frames(1);
    // With the left button focused by the first press, this one moves the focus to the right
    // button.
    input.KeyPress(Key::Right);
    Frames(1);
    input.KeyPress(Key::Enter);
    Frames(1);
    // Enter must reach the focused button alone, so both counters are read.
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
    // Moves the focus back, which shows that it travels both ways and that Enter follows it.
    input.KeyPress(Key::Left);
    Frames(1);
    input.KeyPress(Key::Enter);
    Frames(1);
    EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace skyrun::test
