// Saved data under process death and a second game instance: the guarantees need real processes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/desktop/SqlitePreferenceStore.h"

namespace skyrun {
namespace {

// The writer and the later check both build keys here, so a number alone is enough to find an
// entry again.
std::string EntryKey(int i) {
    return "entry " + std::to_string(i);
}

// Writes entries of rotating types, then a "latest" marker, and reports `i` once both returned.
[[noreturn]] void WriteForever(const std::filesystem::path& file, int first, int reportFd) {
    SqlitePreferenceStore store(file);
    for (int i = first;; ++i) {
        // The remainder picks the type, and the reader repeats the same rule: 100000 % 3 is 1, so
        // entry 100000 is the float 100000.5. Numbers of this size plus a half fit a float
        // exactly, which lets the check compare for equality.
        switch (i % 3) {
            case 0:
                store.SetInt(EntryKey(i), i);
                break;
            case 1:
                store.SetFloat(EntryKey(i), static_cast<float>(i) + 0.5f);
                break;
            default:
                store.SetString(EntryKey(i), "value " + std::to_string(i));
                break;
        }
        store.SetInt("latest", i);
        // The report goes out after both writes have returned, so a number in the pipe is a
        // promise the store has already made. An int is far below the pipe's atomic write size, so
        // a kill cannot leave half a number behind.
        if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(3);
    }
}

// False at the end of the pipe, on an error or on a short read, which ends the loops that call it.
bool ReadReport(int fd, int& value) {
    return ::read(fd, &value, sizeof value) == sizeof value;
}

// Runs a writer, kills it with SIGKILL after `reportsBeforeKill` reports; returns every report.
std::vector<int> KillWriterMidStream(const std::filesystem::path& file, int first,
                                     int reportsBeforeKill) {
    int fds[2];
    // An empty list fails the caller's minimum of at least five reports, so a missing pipe does
    // not pass as success.
    if (::pipe(fds) != 0) return {};
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        WriteForever(file, first, fds[1]);
    }
    ::close(fds[1]);
    std::vector<int> reported;
    int value = 0;
    // Reading blocks until the next report, and stops early if the writer dies by itself. Reports
    // that were still in the pipe at the kill are drained afterwards, since those writes had
    // returned too; the list can therefore be longer than `reportsBeforeKill`. The drain ends
    // because the parent closed its own write end and the dead child's is closed with it.
    while (static_cast<int>(reported.size()) < reportsBeforeKill && ReadReport(fds[0], value))
        reported.push_back(value);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    while (ReadReport(fds[0], value)) reported.push_back(value);
    ::close(fds[0]);
    return reported;
}

// Gives "ok" for a sound database and otherwise the first problem SQLite lists. "cannot open" also
// remains when the check yields no row.
std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        if (sqlite3_step(check) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        // The statement has to go before the connection, as sqlite3_close refuses to close one
        // that still has statements.
        sqlite3_finalize(check);
    }
    // SQLite usually hands out a connection even when opening fails, so it is closed on both
    // paths; closing null does nothing.
    sqlite3_close(db);
    return verdict;
}

// Needs at least one report, because it reads the last one. The default of -1 cannot be mistaken
// for a saved number, as entries count up from zero.
void ExpectEveryReportedWriteReadable(SqlitePreferenceStore& store,
                                      const std::vector<int>& reported) {
    for (int i : reported) {
        switch (i % 3) {
            case 0:
                EXPECT_EQ(store.GetInt(EntryKey(i), -1), i);
                break;
            case 1:
                EXPECT_EQ(store.GetFloat(EntryKey(i), -1.0f), static_cast<float>(i) + 0.5f);
                break;
            default:
                EXPECT_EQ(store.GetString(EntryKey(i)), "value " + std::to_string(i));
                break;
        }
    }
    // The kill can land after the marker was saved but before its report was sent, so the marker
    // may be ahead of the last report but not behind it.
    EXPECT_GE(store.GetInt("latest", -1), reported.back());
}

TEST(SqliteDurability, WriterKilledMidStreamLosesNoReturnedWriteAndLeavesTheDatabaseIntact) {
    test::TempDir dir;
    std::filesystem::path file = dir / "prefs.db";
    std::mt19937 random(12345);
    // Each round resumes on what the previous killed writer left, including its unfinished log.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int reportsBeforeKill = std::uniform_int_distribution<int>(5, 120)(random);
        // Round 1 starts at 100000 and round 2 at 200000, so a marker left by an earlier round is
        // too small to pass for this round's.
        std::vector<int> reported = KillWriterMidStream(file, round * 100000, reportsBeforeKill);
        ASSERT_GE(static_cast<int>(reported.size()), reportsBeforeKill);

        // Capturing starts before the store opens, so warnings about recovering the killed
        // writer's file count as well.
        LogCapture capture;
        SqlitePreferenceStore store(file);
        EXPECT_TRUE(store.MovedAsidePath().empty());
        ExpectEveryReportedWriteReadable(store, reported);
        EXPECT_EQ(capture.CountWarnings(), 0);
        EXPECT_EQ(IntegrityCheck(file), "ok");
    }
}

// The tag follows the number, as in "7a" and "7b", so the two instances write different keys that
// sort side by side.
std::string InstanceKey(char tag, int i) {
    std::string key = std::to_string(i);
    key.push_back(tag);
    return key;
}

// Writes `count` keys named after `tag`; the exit code is the number of warnings it logged,
// apart from the notice that the other instance's lock held some writes back for a retry.
pid_t StartInstance(const std::filesystem::path& file, char tag, int count) {
    pid_t child = ::fork();
    // The parent returns at once with the child's id; what follows runs in the child, which leaves
    // through _exit and so does not go on to run the parent's remaining tests.
    if (child != 0) return child;
    int warnings = 0;
    {
        LogCapture capture;
        {
            // The store closes at the end of this inner scope, before the warnings are counted, so
            // whatever closing logs is included.
            SqlitePreferenceStore store(file);
            for (int i = 0; i < count; ++i) store.SetInt(InstanceKey(tag, i), i);
        }
        warnings = capture.CountWarnings() - capture.CountWarnings("locked by another program");
    }
    ::_exit(warnings);
}

TEST(SqliteDurability, TwoInstancesWritingAtOnceKeepEveryWrite) {
    test::TempDir dir;
    std::filesystem::path file = dir / "prefs.db";
    constexpr int kCount = 150;
    pid_t first = StartInstance(file, 'a', kCount);
    // Both children are started before either is waited for, which is what lets their writes
    // overlap.
    pid_t second = StartInstance(file, 'b', kCount);
    for (pid_t child : {first, second}) {
        // If waiting fails, -1 stays in place and does not read as a normal exit.
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    SqlitePreferenceStore store(file);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(store.GetInt(InstanceKey('a', i), -1), i);
        EXPECT_EQ(store.GetInt(InstanceKey('b', i), -1), i);
    }
    EXPECT_EQ(IntegrityCheck(file), "ok");
}

}  // namespace
}  // namespace skyrun
