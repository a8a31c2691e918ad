/*
 * Turns a tree of UI objects into a list of graphics, back to front, for drawing and for pointer
 * tests. An enabled canvas sits in the registry and in both lists of the render system; each
 * submit method returns at once in the other render mode, so the mode is looked at anew on each
 * pass. Both submits and the pointer raycast go through GraphicsInOrder, which sizes the root
 * before walking the tree, since the children are laid out after it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace skyrun {

namespace {

// Holds the enabled canvases in the order they were enabled. It does not own them, so OnDisable
// has to take each one out again.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

void DrawGraphics(FrameBuilder& frame, const UiDrawContext& context,
                  const Canvas::GraphicList& graphics) {
    for (Graphic* graphic : graphics) {
        Rect clip;
        const bool clipped = graphic->ClipRect(clip);
        // Push and pop must stay paired around one Draw, or the clip would carry over to the next
        // graphic.
        if (clipped) frame.PushClip(clip);
        graphic->Draw(frame, context);
        if (clipped) frame.PopClip();
    }
}

}  // namespace

// Blends the two size ratios as powers of two. With reference 1920x1080, screen 3840x1080 and
// match 0.5 the logs are 1 and 0, the blend is 0.5 and the scale about 1.41. All sizes must be
// above zero for the logs to be finite.
float Canvas::ScaleFor(Vec2 reference, float match, Vec2 screen) {
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * Clamp01(match));
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1.0f;
    return ScaleFor(referenceResolution, matchWidthOrHeight,
                    {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void Canvas::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    // Room for a typical panel while the canvas is made, so its first pointer test or drawing
    // in a later frame does not grow the list; a canvas freed earlier left its room waiting.
    graphics_.reserve(kExpectedGraphics);
}

void Canvas::OnEnable() {
    Registry().push_back(this);
    RenderSystem::AddWorld(this);
    RenderSystem::AddOverlay(this);
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
    RenderSystem::RemoveWorld(this);
    RenderSystem::RemoveOverlay(this);
}

int Canvas::renderLayer() const {
    return gameObject().layer();
}

void Canvas::UpdateRoot() {
    if (renderMode != RenderMode::ScreenSpaceOverlay) return;
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) rect = gameObject().AddComponent<RectTransform>();
    const float scale = scaleFactor();
    const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // With the pivot in the middle and the position at half the screen, the root spans the view
    // exactly, so world x and y under an overlay canvas are game-view pixels. A 1280x720 view
    // gives scale 0.667 and a root of 1920x1080 units.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(screen / scale);
    transform().SetRotation(IdentityQuat());
    transform().SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    // Dividing by the parent's scale cancels it, so the root ends up at the wanted scale wherever
    // it hangs.
    const Vec3 parentScale = transform().parent() ? transform().parent()->lossyScale() : Vec3(1);
    transform().SetLocalScale({scale / parentScale.x, scale / parentScale.y, 1.0f});
}

// Walks depth first, parent before children and siblings in order, so later entries draw on top.
// An inactive object cuts off its whole subtree, while a disabled graphic is only left out itself.
void Canvas::CollectGraphics(Transform& node, GraphicList& out) const {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    // The canvas's own rect is passed over, as UpdateRoot or the world transform has already
    // placed it.
    if (RectTransform* rect = object.GetComponent<RectTransform>(); rect && &node != &transform())
        rect->ApplyLayout();
    for (const auto& component : object.components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->enabled())
            out.push_back(graphic);
    for (Transform* child : node.children()) CollectGraphics(*child, out);
}

const Canvas::GraphicList& Canvas::GraphicsInOrder() {
    UpdateRoot();
    graphics_.clear();
    CollectGraphics(transform(), graphics_);
    return graphics_;
}

const std::vector<Canvas*>& Canvas::ActiveCanvasesTopFirst() {
    // Refilled on every call; a stable insertion sort, as stable_sort takes a heap buffer.
    static std::vector<Canvas*> canvases;
    // Starting from the newest canvas lets the one enabled last win among equals, as the sort
    // below keeps their order.
    canvases.assign(Registry().rbegin(), Registry().rend());
    const auto above = [](const Canvas* a, const Canvas* b) {
        const bool aOverlay = a->renderMode == RenderMode::ScreenSpaceOverlay;
        const bool bOverlay = b->renderMode == RenderMode::ScreenSpaceOverlay;
        if (aOverlay != bOverlay) return aOverlay;
        return a->sortingOrder > b->sortingOrder;
    };
    // Moves each canvas behind those that rank equal or higher. Overlay orders 0, 2, 1 become 2,
    // 0, 1 and then 2, 1, 0.
    for (auto it = canvases.begin(); it != canvases.end(); ++it)
        std::rotate(std::upper_bound(canvases.begin(), it, *it, above), it, it + 1);
    return canvases;
}

void Canvas::SubmitOverlay(FrameBuilder& frame) {
    if (renderMode != RenderMode::ScreenSpaceOverlay) return;
    const UiDrawContext context{nullptr, scaleFactor(), sortingOrder, 0.0f};
    DrawGraphics(frame, context, GraphicsInOrder());
}

void Canvas::SubmitWorld(FrameBuilder& frame, const Camera& camera) {
    if (renderMode != RenderMode::WorldSpace) return;
    const Vec3 origin = transform().TransformPoint({0, 0, 0});
    const Vec3 unit = transform().TransformPoint({1, 0, 0});
    UiDrawContext context{&camera, 1.0f, sortingOrder, camera.WorldToViewportPoint(origin).z};
    // Measures how many pixels one local unit along x covers on screen: points at x 400 and 400.5
    // on one row give 0.5. The lower bound keeps the factor above zero when the canvas is far off
    // or seen edge on.
    context.pixelsPerUnit = std::max(
        0.01f, glm::length(context.ToScreen(frame, unit) - context.ToScreen(frame, origin)));
    DrawGraphics(frame, context, GraphicsInOrder());
}

}  // namespace skyrun
