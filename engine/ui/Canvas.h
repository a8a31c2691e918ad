#pragma once
// The root of a UI tree. A screen-space canvas covers the game view and is laid out for a
// 1920x1080 reference resolution scaled to the view; a world-space canvas is a rectangle in
// the world (its Transform places it; score pop-ups and the heart bar live on one).
#include <vector>

#include "engine/core/BlockRecycler.h"
#include "engine/core/Math.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Component.h"

namespace skyrun {

class Graphic;
class RectTransform;

class Canvas : public Component, public IWorldRenderable, public IOverlayRenderable {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    // Canvases come and go with what they label (a star's number), so their lists take their
    // room from recycled memory.
    using GraphicList = std::vector<Graphic*, RecyclingAllocator<Graphic*>>;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vec2 referenceResolution{1920.0f, 1080.0f};
    // 0 matches the width, 1 the height, between blends them (in log space).
    float matchWidthOrHeight = 0.5f;
    // Overlay canvases draw in increasing order; world canvases sort with sprites by it.
    int sortingOrder = 0;

    // Game-view pixels per canvas unit (1 for world-space canvases).
    float scaleFactor() const;
    // Lays out the tree, then lists the drawn graphics in drawing order (back to front).
    // The list is the canvas's own and is refilled by the next call; it keeps its room.
    const GraphicList& GraphicsInOrder();
    // Every active screen-space or world-space canvas, topmost first.
    static const std::vector<Canvas*>& ActiveCanvasesTopFirst();
    static float ScaleFor(Vec2 reference, float match, Vec2 screen);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SubmitWorld(FrameBuilder& frame, const Camera& camera) override;
    int renderLayer() const override;
    void SubmitOverlay(FrameBuilder& frame) override;

    // Lays out the overlay root for the current Screen size (no-op for world canvases).
    void UpdateRoot();

private:
    void CollectGraphics(Transform& node, GraphicList& out) const;

    static constexpr std::size_t kExpectedGraphics = 16;
    GraphicList graphics_;
};

}  // namespace skyrun
