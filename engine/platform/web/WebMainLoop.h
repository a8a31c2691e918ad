#pragma once
// The browser's main loop: the page calls back once per display refresh, since a page may not
// loop on its own thread.
#include <functional>

namespace skyrun {

class WebMainLoop {
public:
    // Runs `frame` every refresh until it answers false. Never returns: the page keeps the
    // program (and whatever main made on the heap) alive between frames.
    [[noreturn]] static void Run(std::function<bool()> frame);
};

}  // namespace skyrun
