#include "game/arena/HudLayout.h"

#include <algorithm>
#include <cmath>

namespace skyrun {

float HudLayout::ClearDrop(float x, float width, float canvasWidth) {
    const float half = width * 0.5f + kGap;
    float drop = 0.0f;
    const float middle = canvasWidth * 0.5f;
    const float scoreHalf = std::max(kScorePlateSize.x, kNewBestSize.x) * 0.5f;
    if (std::abs(x - middle) < scoreHalf + half)
        drop = std::max(drop, -kNewBestAt.y + kNewBestSize.y * 0.5f + kGap);
    const float pauseLeft = canvasWidth + kPauseAt.x - kPauseSize.x * 0.5f;
    if (x + half > pauseLeft) drop = std::max(drop, -kPauseAt.y + kPauseSize.y * 0.5f + kGap);
    return drop;
}

}  // namespace skyrun
