#pragma once
// Where text sits in its rectangle.

namespace skyrun {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 left, 1 centre, 2 right.
inline int AnchorColumn(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
// 0 upper, 1 middle, 2 lower.
inline int AnchorRow(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

}  // namespace skyrun
