#pragma once
// An in-memory preference store: the test fake, and the fallback when no database opens.
#include <map>
#include <string>
#include <variant>

#include "engine/platform/IPreferenceStore.h"

namespace skyrun {

class MemoryPreferenceStore final : public IPreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    int GetInt(std::string_view key, int defaultValue = 0) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Nothing can fail half-way in memory; groups are counted so tests see how a change lands.
    void BeginGroup() override;
    void EndGroup() override;

    // How often the contents would have reached a disk: each write outside a group and each
    // outermost group that wrote something.
    int SyncCount() const { return syncCount_; }

    // Everything stored, for tests that compare whole contents.
    const std::map<std::string, Value, std::less<>>& Values() const { return values_; }

private:
    template <typename T>
    T Read(std::string_view key, T defaultValue) const;
    // Overwrites a key's value in place, so writing a known key again copies no key text.
    template <typename T>
    void Write(std::string_view key, T value);

    void Wrote();

    std::map<std::string, Value, std::less<>> values_;
    int groupDepth_ = 0;
    bool groupWrote_ = false;
    int syncCount_ = 0;
};

}  // namespace skyrun
