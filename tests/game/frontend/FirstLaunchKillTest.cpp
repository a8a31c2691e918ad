// A real first launch killed at each of its disk syncs: the next launch must always end with
// the complete first-session contents, never with a profile marked as set up but empty.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/desktop/SqlitePreferenceStore.h"
#include "game/common/ClockScopes.h"
#include "game/devtools/DeveloperStart.h"
#include "game/economy/SavedDataFixture.h"
#include "game/frontend/FrontendTestSupport.h"
#include "game/session/GameSession.h"
#include "game/startup/Initialize.h"

namespace skyrun {
namespace {

using test::Contents;

// Passes everything to `store` and counts the moments a change reaches the disk (a write
// outside a group, the end of an outermost group); before sync number `killAt` the process
// dies by SIGKILL, as in a power cut or a swipe-away.
class SyncKillingStore final : public IPreferenceStore {
public:
    SyncKillingStore(IPreferenceStore& store, int killAt) : store_(store), killAt_(killAt) {}

    int GetInt(std::string_view key, int value) override { return store_.GetInt(key, value); }
    float GetFloat(std::string_view key, float value) override {
        return store_.GetFloat(key, value);
    }
    std::string GetString(std::string_view key, std::string_view value) override {
        return store_.GetString(key, value);
    }
    void SetInt(std::string_view key, int value) override {
        Write([&] { store_.SetInt(key, value); });
    }
    void SetFloat(std::string_view key, float value) override {
        Write([&] { store_.SetFloat(key, value); });
    }
    void SetString(std::string_view key, std::string_view value) override {
        Write([&] { store_.SetString(key, value); });
    }
    bool HasKey(std::string_view key) override { return store_.HasKey(key); }
    void DeleteKey(std::string_view key) override {
        Write([&] { store_.DeleteKey(key); });
    }
    void DeleteAll() override {
        Write([&] { store_.DeleteAll(); });
    }
    void BeginGroup() override {
        if (depth_++ == 0) groupWrote_ = false;
        store_.BeginGroup();
    }
    void EndGroup() override {
        if (--depth_ == 0 && groupWrote_) Sync();
        store_.EndGroup();
    }

    int Syncs() const { return syncs_; }

private:
    template <typename Action>
    void Write(Action action) {
        if (depth_ > 0)
            groupWrote_ = true;
        else
            Sync();
        action();
    }
    void Sync() {
        if (++syncs_ == killAt_) ::kill(::getpid(), SIGKILL);
    }

    IPreferenceStore& store_;
    int killAt_ = 0;
    int depth_ = 0;
    bool groupWrote_ = false;
    int syncs_ = 0;
};

// Every row of the saved data, by the type the game wrote it with.
Contents ReadAll(const std::filesystem::path& file) {
    Contents contents;
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return contents;
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &query, nullptr);
    while (sqlite3_step(query) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        switch (sqlite3_column_int(query, 1)) {
            case 0:
                contents[key] = sqlite3_column_int(query, 2);
                break;
            case 1:
                contents[key] = static_cast<float>(sqlite3_column_double(query, 2));
                break;
            default:
                contents[key] =
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(query, 2)));
                break;
        }
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return contents;
}

template <typename Startup>
void Launch(const std::filesystem::path& file, int killAt, int* syncs = nullptr) {
    SqlitePreferenceStore disk(file);
    SyncKillingStore store(disk, killAt);
    Platform::SetPrefs(&store);
    Startup startup;
    startup.SetOptions();
    Platform::SetPrefs(nullptr);
    if (syncs) *syncs = store.Syncs();
}

// Runs a launch in a child process that dies at sync `killAt`; true when it was killed.
template <typename Startup>
bool LaunchKilledAt(const std::filesystem::path& file, int killAt) {
    const pid_t child = ::fork();
    if (child == 0) {
        Launch<Startup>(file, killAt);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class FirstLaunchKill : public ::testing::Test, public test::SavedDataScope {
protected:
    FirstLaunchKill() : clock(test::Utc(2024, 5, 1, 9, 30)) {}
    ~FirstLaunchKill() override {
        Session().firstSession = Session().developerFirstSession = false;
    }

    // Kills a first launch at each of its syncs, then launches again undisturbed.
    template <typename Startup>
    void CheckEveryKill(const Contents& complete) {
        int syncs = 0;
        Launch<Startup>(dir / "dry-run.db", 0, &syncs);
        ASSERT_GE(syncs, 1);
        ASSERT_EQ(ReadAll(dir / "dry-run.db"), complete);
        for (int killAt = 1; killAt <= syncs; ++killAt) {
            SCOPED_TRACE("killed at sync " + std::to_string(killAt) + " of " +
                         std::to_string(syncs));
            const std::filesystem::path file = dir / ("kill-" + std::to_string(killAt) + ".db");
            ASSERT_TRUE(LaunchKilledAt<Startup>(file, killAt));
            Launch<Startup>(file, 0);
            EXPECT_EQ(ReadAll(file), complete);
        }
    }

    test::TempDir dir;
    test::ScopedWallClock clock;
};

TEST_F(FirstLaunchKill, TheNormalStartUpAlwaysEndsWithTheCompleteContents) {
    Contents complete = test::StartingContents({"Propler"}, 5000);
    complete["last_level_reached"] = 0;
    complete["reward_day"] = 0;
    complete["last_session_time"] = TimeStamp::Now().ToText();
    CheckEveryKill<Initialize>(complete);
}

TEST_F(FirstLaunchKill, TheDeveloperStartUpAlwaysEndsWithTheCompleteContents) {
    CheckEveryKill<DeveloperStart>(
        test::StartingContents({"Anten", "Glasses02", "Electricity"}, 1000));
}

}  // namespace
}  // namespace skyrun
