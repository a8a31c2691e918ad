#pragma once
// The saved data and switches the benches play the arena at level 30 with: level 30 reached,
// the catalogue pages that would freeze play already shown, a fixed seed and god mode (the
// man-eating tree spares the head), all undone when it goes.
#include "engine/platform/fakes/MemoryPreferenceStore.h"

namespace skyrun::bench {

class Level30Arena {
public:
    Level30Arena();
    ~Level30Arena();
    Level30Arena(const Level30Arena&) = delete;
    Level30Arena& operator=(const Level30Arena&) = delete;

private:
    MemoryPreferenceStore prefs_;
};

}  // namespace skyrun::bench
