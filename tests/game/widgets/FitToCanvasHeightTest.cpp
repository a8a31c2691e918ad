#include "game/widgets/FitToCanvasHeight.h"

#include <gtest/gtest.h>

namespace skyrun {
namespace {

struct FitCase {
    const char* window;
    float canvasHeight;
    float expected;
};

// The results page (820 units tall, its centre 97 below the canvas's, 20 clear of the edge).
TEST(FitToCanvasHeight, ThePageDrawsFullSizeWhereItFitsAndSmallerOnShortCanvases) {
    const FitCase cases[] = {
        {"16:9 and a phone held sideways", 1080.0f, 1.0f},
        {"4:3", 1247.0f, 1.0f},
        {"21:9", 935.0f, 0.855f},
        {"a canvas with no room", 100.0f, 0.1f},
    };
    for (const FitCase& c : cases)
        EXPECT_NEAR(FitToCanvasHeight::ScaleFor(c.canvasHeight, 820.0f, -97.0f, 20.0f), c.expected,
                    0.002f)
            << c.window;
    EXPECT_EQ(FitToCanvasHeight::ScaleFor(1080.0f, 0.0f, 0.0f, 0.0f), 1.0f) << "no box, no change";
}

}  // namespace
}  // namespace skyrun
