#pragma once
// Draws the frame: every visible sprite, particle and canvas, through the active backend.

namespace skyrun {

class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem* Current();
    void Render();
};

}  // namespace skyrun
