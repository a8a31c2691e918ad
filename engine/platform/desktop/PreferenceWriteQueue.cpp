/*
 * Walks the queue from its newest write back, so a set queued after a DeleteAll still counts.
 */
#include "engine/platform/desktop/PreferenceWriteQueue.h"

namespace skyrun {

const PreferenceWrite* PreferenceWriteQueue::Latest(std::string_view key) const {
    for (auto it = writes_.rbegin(); it != writes_.rend(); ++it)
        if (it->kind == PreferenceWrite::Kind::DeleteAll || it->key == key) return &*it;
    return nullptr;
}

}  // namespace skyrun
