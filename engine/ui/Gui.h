#pragma once
// Immediate-mode drawing for overlays: components implementing IGuiDrawer are asked each
// frame to call GUI::Label; rectangles are game-view pixels from the top left.
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace skyrun {

struct GUIStyle {
    int fontSize = 20;  // pixels
    Color textColor = Color::Black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    std::string font{};
};

// A component that draws immediate-mode GUI; register in OnEnable, unregister in OnDisable.
class IGuiDrawer {
public:
    virtual ~IGuiDrawer() = default;
    virtual void OnGUI() = 0;
};

class GUI {
public:
    static void Label(Rect rect, const std::string& text, const GUIStyle& style = {});
    static void AddDrawer(IGuiDrawer* drawer);
    static void RemoveDrawer(IGuiDrawer* drawer);
};

}  // namespace skyrun
