/*
 * Works out how far an edge marker must drop to hang clear of the HUD pieces whose horizontal span
 * it touches.
 */
#include "game/arena/HudLayout.h"

#include <algorithm>

namespace skyrun {

// The deepest overlapped piece decides. On a canvas 1920 wide the score plate spans 750 to 1170
// and reaches 155 down, so a marker 100 wide at 960 drops 163, the gap included.
float HudLayout::ClearDrop(float x, float width, float canvasWidth) {
    struct Piece {
        float left, right, depth;  // from the canvas's left edge and its top
    };
    const float middle = canvasWidth * 0.5f;
    const float right = canvasWidth;
    const Piece pieces[] = {
        {middle + kScorePlateAt.x - kScorePlateSize.x * 0.5f,
         middle + kScorePlateAt.x + kScorePlateSize.x * 0.5f,
         -kScorePlateAt.y + kScorePlateSize.y * 0.5f},
        {middle + kNewBestAt.x - kNewBestSize.x * 0.5f,
         middle + kNewBestAt.x + kNewBestSize.x * 0.5f, -kNewBestAt.y + kNewBestSize.y * 0.5f},
        {right + kPauseAt.x - kPauseSize.x * 0.5f, right + kPauseAt.x + kPauseSize.x * 0.5f,
         -kPauseAt.y + kPauseSize.y * 0.5f},
    };
    const float half = width * 0.5f + kGap;
    float drop = 0.0f;
    for (const Piece& piece : pieces)
        if (x + half > piece.left && x - half < piece.right)
            drop = std::max(drop, piece.depth + kGap);
    return drop;
}

}  // namespace skyrun
