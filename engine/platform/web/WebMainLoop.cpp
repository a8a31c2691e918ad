#include "engine/platform/web/WebMainLoop.h"

#include <emscripten.h>

#include <utility>

namespace skyrun {

namespace {

std::function<bool()>& Frame() {
    static std::function<bool()> frame;
    return frame;
}

void RunFrame() {
    if (!Frame()()) emscripten_cancel_main_loop();
}

}  // namespace

void WebMainLoop::Run(std::function<bool()> frame) {
    Frame() = std::move(frame);
    // 0: at the display's refresh; 1: main's stack is left as it is, never unwound.
    emscripten_set_main_loop(RunFrame, 0, 1);
    __builtin_unreachable();
}

}  // namespace skyrun
