/*
 * Lets drawers put text on screen with immediate calls during the overlay pass. SubmitOverlay runs
 * the drawers' OnGUI, gathers the labels they ask for, then lays them out and emits one quad per
 * glyph. One shared layer serves all drawers and is registered with the render system only while
 * it has any.
 */
#include "engine/ui/Gui.h"

#include <algorithm>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderSystem.h"

namespace skyrun {

namespace {

// Keeps its own copy of the text and style, since drawing starts after all the drawers have
// returned.
struct Label {
    Rect rect;
    std::string text;
    GUIStyle style;
};

// Collects the labels of one GUI pass and draws them above every canvas.
class GuiLayer : public IOverlayRenderable {
public:
    std::vector<IGuiDrawer*> drawers;
    std::vector<Label> labels;
    // True only while OnGUI calls run; labels asked for at other times are dropped.
    bool collecting = false;

    void SubmitOverlay(FrameBuilder& frame) override {
        labels.clear();
        collecting = true;
        // Loops over a copy, so a drawer may add or remove drawers from within OnGUI.
        for (IGuiDrawer* drawer : std::vector<IGuiDrawer*>(drawers)) drawer->OnGUI();
        collecting = false;
        for (const Label& label : labels) Draw(frame, label);
    }

    static void Draw(FrameBuilder& frame, const Label& label) {
        const int column = AnchorColumn(label.style.alignment);
        const int row = AnchorRow(label.style.alignment);
        TextStyle style{label.style.font, std::max(1, label.style.fontSize), label.rect.width, 1.0f,
                        column};
        FontLibrary& fonts = frame.fonts() ? *frame.fonts() : FontLibrary::Shared();
        // The layout handles the horizontal alignment through column; the vertical one follows
        // here. Text 20 high in a rect 40 high moves down by 10 for row 1 and by 20 for row 2.
        const TextLayout layout = fonts.Layout(label.text, style, frame.atlas());
        const float top =
            label.rect.y + (label.rect.height - layout.size.y) * 0.5f * static_cast<float>(row);
        const float height = frame.view().height;
        for (const GlyphQuad& g : layout.glyphs) {
            if (g.region.page < 0) continue;
            const float x0 = label.rect.x + g.rect.x, x1 = x0 + g.rect.width;
            // Label rects count y downward from the top, quads upward from the bottom. In a view
            // 720 high, a glyph 20 high at 10 from the top spans 690 to 710.
            const float y0 = height - (top + g.rect.y + g.rect.height), y1 = y0 + g.rect.height;
            const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            frame.AddScreenQuad(corners, g.region, {0, 0}, {1, 1}, label.style.textColor,
                                {1 << 30, 0.0f, frame.NextSequence()});
        }
    }
};

GuiLayer& Layer() {
    static GuiLayer layer;
    return layer;
}

}  // namespace

void GUI::Label(Rect rect, const std::string& text, const GUIStyle& style) {
    if (Layer().collecting) Layer().labels.push_back({rect, text, style});
}

void GUI::AddDrawer(IGuiDrawer* drawer) {
    // Tested before the push, so only the first drawer registers the layer.
    if (Layer().drawers.empty()) RenderSystem::AddOverlay(&Layer());
    Layer().drawers.push_back(drawer);
}

void GUI::RemoveDrawer(IGuiDrawer* drawer) {
    // Removes every entry of this drawer, even if it was added twice.
    std::erase(Layer().drawers, drawer);
    if (Layer().drawers.empty()) RenderSystem::RemoveOverlay(&Layer());
}

}  // namespace skyrun
