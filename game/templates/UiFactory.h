#pragma once
// Small builders for the arena's UI: canvases, laid-out rectangles, images, labels and
// sticky-note buttons (every one clicks audibly), so scene builders stay readable.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace skyrun {

class Animator;
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class World;

// A phrase key for a label. Keys are written as literals in Phrase(...) where they are used, so
// that the phrase check can find every key the game shows.
struct Phrase {
    explicit Phrase(std::string phraseKey) : key(std::move(phraseKey)) {}
    std::string key;
};

struct UiBox {
    Vec2 position{0.0f, 0.0f};  // anchored position, canvas units
    Vec2 size{100.0f, 100.0f};
    Vec2 anchor{0.5f, 0.5f};  // point of the parent the position is measured from
    Vec2 pivot{0.5f, 0.5f};
};

class UiFactory {
public:
    static constexpr const char* kFont = "DejaVu Sans:bold";
    // Canvas units of the smallest text a label shrinks to and of the smallest fingertip a
    // control takes: 11 and 44 points on a phone held sideways (its 390 points tall).
    static constexpr int kSmallestText = 31;
    static constexpr float kSmallestTap = 122.0f;
    // The click every button plays, through the menus' effects mixer, from one player object
    // per scene at the root (so a button that closes its own panel is still heard).
    static constexpr const char* kClickSound = "button_click";
    static constexpr const char* kClickMixer = "SFX";
    static constexpr const char* kClickPlayer = "Button Sounds";
    static Color Ink() { return Color::FromHex("#2A2A33"); }
    static Color Paper() { return Color::FromHex("#F6F1E4"); }

    // A screen-space canvas over the game view (1920x1080 reference).
    static Canvas* ScreenCanvas(World& world, const std::string& name, int sortingOrder);
    // Makes `root` (a template's root) such a screen-space canvas.
    static Canvas* MakeScreenCanvas(GameObject& root, int sortingOrder);
    // Screen canvases of the panels a run shows over the arena: above its HUD (10) and the
    // revive offer (20).
    static constexpr int kPanelOrder = 30;
    // A panel the run moves about the world with `root` that draws on the screen above the
    // HUD, in "Screen/Frame" placed by `frame` in canvas units: wherever the root stands, the
    // panel settles in the same place. `dimmed` lays a shade over the game behind it. Answers
    // the frame.
    static RectTransform* PanelOverHud(GameObject& root, const UiBox& frame, bool dimmed);
    static Color Shade() { return Color{0.16f, 0.16f, 0.2f, 0.45f}; }
    // A world-space canvas of `size` canvas units, `unit` world units per canvas unit.
    static Canvas* WorldCanvas(World& world, const std::string& name, Vec2 size, float unit);
    static RectTransform* Box(GameObject& parent, const std::string& name, const UiBox& box);
    // A rectangle stretched over its whole parent.
    static RectTransform* Fill(GameObject& parent, const std::string& name);
    // Plain paper named "Paper" over the whole of `parent`; it takes no touches.
    static Image* PaperSheet(GameObject& parent);
    // The cover shown while a scene loads: "Cover" over the whole screen above everything,
    // inactive, drawn by `paint` (the fading part must be its child "Paper"). Its animator's
    // trigger "show" covers the screen; it runs in real time so it plays while frozen.
    static Animator* LoadingCover(World& world, const std::function<void(GameObject&)>& paint);
    static Image* AddImage(GameObject& parent, const std::string& name, const std::string& sprite,
                           const UiBox& box, Color color = Color::White());
    // A label showing the phrase `key` (or, with `literal`, the text itself).
    static Text* AddText(GameObject& parent, const std::string& name, const std::string& key,
                         const UiBox& box, int fontSize, bool literal = false);
    // A label showing the translated `phrase`.
    static Text* AddText(GameObject& parent, const std::string& name, const Phrase& phrase,
                         const UiBox& box, int fontSize);
    // A sticky-note button with a phrase label; a click plays the click sound, then `onClick`.
    static Button* AddButton(GameObject& parent, const std::string& name, const std::string& key,
                             const UiBox& box, std::function<void()> onClick,
                             const std::string& sprite = "ui/sticky_button");
    // A sticky-note button labelled with the translated `label`.
    static Button* AddButton(GameObject& parent, const std::string& name, const Phrase& label,
                             const UiBox& box, std::function<void()> onClick,
                             const std::string& sprite = "ui/sticky_button");
};

}  // namespace skyrun
