#include "game/arena/HitReaction.h"

namespace skyrun {

HitReaction HitReaction::For(int hits, int maxHealth, bool thunder) {
    HitReaction reaction;
    if (hits >= maxHealth) {
        reaction.kills = true;
        return reaction;
    }
    // The first two rows hold whatever the heart count; the danger row needs two hearts or more.
    const char* trigger = "hit_trigger3";
    if (hits == 0) {
        trigger = "hit_trigger";
    } else if (hits == 1) {
        trigger = "hit_trigger2";
    } else if (hits == maxHealth - 1) {
        reaction.shake = Shake::Danger;
    }
    reaction.trigger = thunder ? "electrocution" : trigger;
    return reaction;
}

}  // namespace skyrun
