#pragma once
// Preference writes not yet on disk, in the order they were made: the writes of an open group,
// and changes held back while another process holds the database's lock.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace skyrun {

struct PreferenceWrite {
    enum class Kind { SetInt, SetFloat, SetText, DeleteKey, DeleteAll };
    Kind kind = Kind::SetInt;
    std::string key;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string text;
};

class PreferenceWriteQueue {
public:
    void Append(PreferenceWrite write) { writes_.push_back(std::move(write)); }
    // The newest queued write that decides `key` (a write of it, its deletion or a delete of
    // every key); nullptr when the queue says nothing of it and the disk has the answer.
    const PreferenceWrite* Latest(std::string_view key) const;
    const std::vector<PreferenceWrite>& Writes() const { return writes_; }
    bool Empty() const { return writes_.empty(); }
    void Clear() { writes_.clear(); }

private:
    std::vector<PreferenceWrite> writes_;
};

}  // namespace skyrun
