#pragma once
// What one projectile hit does to the head, by the hearts already lost.
#include <string>

namespace skyrun {

struct HitReaction {
    enum class Shake { Hit, Danger };

    bool kills = false;        // no heart was left: the hit is fatal
    std::string trigger;       // head animation trigger (empty when it kills)
    Shake shake = Shake::Hit;  // camera reaction of a hit that does not kill

    // `hits` hearts lost before this hit out of `maxHealth`; `thunder` for a lightning strike.
    static HitReaction For(int hits, int maxHealth, bool thunder);
};

}  // namespace skyrun
