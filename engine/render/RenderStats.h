#pragma once
// What drawing one frame took: geometry calls, quads and the pixels they touched.
namespace skyrun {

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    int frames = 0;
    // Pixels covered by the frame's draws (fills, quads, effect passes), counted once per draw
    // that covers them, and the part of those drawn with blending; the clear is not counted.
    double pixelsWritten = 0.0;
    double pixelsBlended = 0.0;
};

}  // namespace skyrun
