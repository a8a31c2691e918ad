#pragma once
// The key-value store the game keeps its progress in: typed int, float and text values.
#include <string>
#include <string_view>

namespace skyrun {

class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;
    // Reads never fail: an absent key, a value of another type or a read error gives the default.
    virtual int GetInt(std::string_view key, int defaultValue = 0) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) = 0;
    // Writes are committed when the call returns, or held and retried while another program
    // holds the saved data locked (reads see them meanwhile); a key holds one value of one type.
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // False when the saved data could not be opened and changes last only for this run.
    virtual bool KeepsChanges() const { return true; }
    // Presence regardless of value or type.
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes between BeginGroup and the matching EndGroup reach the disk together or not at
    // all; groups nest, and only the outermost EndGroup commits. Use PreferenceTransaction.
    virtual void BeginGroup() {}
    virtual void EndGroup() {}

    // Saves changes that could not reach the disk yet (another program held it); called once a
    // frame, so a held change costs a frame at most a short wait.
    virtual void RetryPending() {}
    // True while some change is held in memory only, waiting for a retry.
    virtual bool HasPendingWrites() const { return false; }
};

// Groups every write made during its lifetime into one commit (a purchase: coins down and the
// item owned), so a crash between them can never leave half of the change saved.
class PreferenceTransaction {
public:
    explicit PreferenceTransaction(IPreferenceStore& store) : store_(store) { store_.BeginGroup(); }
    ~PreferenceTransaction() { store_.EndGroup(); }
    PreferenceTransaction(const PreferenceTransaction&) = delete;
    PreferenceTransaction& operator=(const PreferenceTransaction&) = delete;

private:
    IPreferenceStore& store_;
};

}  // namespace skyrun
