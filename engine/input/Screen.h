#pragma once
// The size of the game's drawing area (the game view) in pixels. Its one writer is the render
// module, which sets it from the fitted game view and from the resizes input hands it; input
// and the game only read it. Tests without a renderer may set it directly.

namespace skyrun {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};

}  // namespace skyrun
