/*
 * Turns each kind of feedback into pulse lengths from a fixed table, then passes them to the
 * browser's vibration call, doing nothing where the browser lacks it.
 */
#include "engine/platform/web/WebHaptics.h"

#include <emscripten.h>

namespace skyrun {

namespace {

// Milliseconds on, off, on: the notification kinds buzz twice, impacts once.
struct Pattern {
    int first;
    int pause;
    int second;
};

Pattern PatternFor(HapticFeedback feedback) {
    switch (feedback) {
        case HapticFeedback::Success: return {15, 60, 15};
        case HapticFeedback::Warning: return {30, 60, 30};
        case HapticFeedback::Error: return {50, 40, 50};
        case HapticFeedback::Light: return {10, 0, 0};
        case HapticFeedback::Medium: return {20, 0, 0};
        case HapticFeedback::Heavy: return {40, 0, 0};
        case HapticFeedback::Selection: return {5, 0, 0};
    }
    return {0, 0, 0};
}

}  // namespace

void WebHaptics::Play(HapticFeedback feedback) {
    // A second pulse above 0 selects the list form: Success passes [15, 60, 15], while Light
    // passes the single number 10.
    const Pattern p = PatternFor(feedback);
    // clang-format off
    EM_ASM({
        if (!navigator.vibrate) return;
        navigator.vibrate($2 > 0 ? [$0, $1, $2] : $0);
    }, p.first, p.pause, p.second);
    // clang-format on
}

}  // namespace skyrun
