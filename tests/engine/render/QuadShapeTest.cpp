// The shape questions the frame asks before drawing: which rows opaque quads leave showing, and
// which quads land one texel per pixel.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/QuadShape.h"

namespace skyrun {
namespace {

// The shapes below run from -8 to 1288 and 728, a little past these edges, so the view's border is
// not what leaves a row open.
const Rect kView{0, 0, 1280, 720};

// Corners in the order quads keep them: bottom left, bottom right, top right, top left (y down).
ConvexShape Shape(Vec2 bl, Vec2 br, Vec2 tr, Vec2 tl) {
    ConvexShape shape;
    shape.points[0] = bl;
    shape.points[1] = br;
    shape.points[2] = tr;
    shape.points[3] = tl;
    shape.count = 4;
    return shape;
}

// `y0` is the top edge, as y grows downwards: Box(0, 0, 10, 20) has its bottom left corner at (0,
// 20).
ConvexShape Box(float x0, float y0, float x1, float y1) {
    return Shape({x0, y1}, {x1, y1}, {x1, y0}, {x0, y0});
}

// Tiles seen through a camera looking down a little: trapezoids that share their edges.
std::vector<ConvexShape> TiltedTiles(float top) {
    std::vector<ConvexShape> tiles;
    // Row edges from the bottom up, starting below the view; `top` says where the last row of
    // tiles ends.
    const float rows[] = {728.0f, 656.02f, 325.03f, top};
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 3; ++row) {
            // Edges lean towards the line c = 2, which stays upright at 328. The left edge goes
            // from -340 at the bottom to -313 at the top and the right one from 1330 to 1289.5, so
            // the width stays covered. Neighbours get a shared corner from the same sum, so no gap
            // comes from rounding.
            const auto x = [&](int c, int r) { return -340.0f + 334.0f * c - (c - 2) * 4.5f * r; };
            tiles.push_back(Shape({x(column, row), rows[row]}, {x(column + 1, row), rows[row]},
                                  {x(column + 1, row + 1), rows[row + 1]},
                                  {x(column, row + 1), rows[row + 1]}));
        }
    return tiles;
}

struct UncoveredCase {
    const char* what;
    std::vector<ConvexShape> shapes;
    // The expected band; `y0` is not compared when the height is zero.
    float y0, height;
};

TEST(QuadShapeTest, UncoveredRowsAreTheBandOpaqueShapesLeaveShowing) {
    // Bands are whole rows and reach past a partly covered edge: tiles ending at 100.3 leave rows
    // 0 up to 102, and a gap from 200.5 to 400 gives 200 up to 401. A gap one pixel wide leaves
    // the full height showing, since the band has no notion of columns.
    const std::vector<UncoveredCase> cases = {
        {"two boxes meeting at a shared edge", {Box(-8, -8, 600.4f, 728), Box(600.4f, -8, 1288, 728)},
         0, 0},
        {"tilted tiles past every edge", TiltedTiles(-8.0f), 0, 0},
        {"tilted tiles below the top", TiltedTiles(100.3f), 0, 102},
        {"a column a pixel wide left open", {Box(-8, -8, 600, 728), Box(601, -8, 1288, 728)}, 0, 720},
        {"the middle rows left open", {Box(-8, -8, 1288, 200.5f), Box(-8, 400, 1288, 728)}, 200,
         201},
        {"nothing opaque", {}, 0, 720},
    };
    for (const UncoveredCase& c : cases) {
        const Rect band = UncoveredRows(c.shapes, kView);
        EXPECT_FLOAT_EQ(band.height, c.height) << c.what;
        if (c.height > 0) EXPECT_FLOAT_EQ(band.y, c.y0) << c.what;
        EXPECT_FLOAT_EQ(band.width, kView.width) << c.what;
    }
}

struct TexelCase {
    const char* what;
    // Corners and uvs share one order, bottom left, bottom right, top right, top left, so index i
    // pairs them.
    Vec2 corners[4];
    Vec2 uvs[4];
    bool expected;
};

TEST(QuadShapeTest, NearestFilteringOnlyWhereEachTexelLandsOnOnePixel) {
    // A 64 x 32 texel image at texel (10, 20) of a 512 x 512 page.
    const Vec2 a{10.0f / 512, 20.0f / 512}, b{74.0f / 512, 52.0f / 512};
    // The image's lower edge has the larger v, so the bottom corners take `b.y`.
    const Vec2 flat[4] = {{a.x, b.y}, {b.x, b.y}, {b.x, a.y}, {a.x, a.y}};
    // The first case is 164 - 100 = 64 pixels wide and 32 high, matching the texels. Mirroring
    // keeps that match, while a half pixel shift breaks it at the right size. The doubled case
    // spreads 64 texels over 128 pixels, and the trapezoid's top squeezes them into 56.
    const std::vector<TexelCase> cases = {
        {"drawn 1:1 on whole pixels", {{100, 164}, {164, 164}, {164, 132}, {100, 132}},
         {flat[0], flat[1], flat[2], flat[3]}, true},
        {"mirrored", {{164, 164}, {100, 164}, {100, 132}, {164, 132}},
         {flat[0], flat[1], flat[2], flat[3]}, true},
        {"half a pixel off", {{100.5f, 164}, {164.5f, 164}, {164.5f, 132}, {100.5f, 132}},
         {flat[0], flat[1], flat[2], flat[3]}, false},
        {"drawn twice as large", {{100, 196}, {228, 196}, {228, 132}, {100, 132}},
         {flat[0], flat[1], flat[2], flat[3]}, false},
        {"a trapezoid", {{100, 164}, {164, 164}, {160, 132}, {104, 132}},
         {flat[0], flat[1], flat[2], flat[3]}, false},
    };
    for (const TexelCase& c : cases) {
        Quad quad;
        for (int i = 0; i < 4; ++i) quad.v[i] = {c.corners[i], c.uvs[i], Color::White()};
        // The page size turns uvs back into texels: (74 - 10) / 512 of a 512 texel page is 64.
        EXPECT_EQ(OneTexelPerPixel(quad, {512, 512}), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace skyrun
