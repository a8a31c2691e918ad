/*
 * Checks where the game puts its data and cache folders, by steering a process-wide override and
 * the HOME and XDG environment variables, then asking for the folders again. A small guard object
 * changes one variable and restores it when its scope ends, so the tests do not leak settings into
 * one another. A temporary folder stands in for the home, which keeps the real one untouched.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/platform/TempDir.h"

namespace skyrun {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty optional means the variable was unset before, so it is unset again. A variable that
    // was set to an empty string comes back as an empty string.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // The pointer is kept, not the text, so the name must outlive the guard; the tests pass
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Paths, DataDirOverrideHoldsDataAndCacheAndIsCreated) {
    test::TempDir dir;
    Paths::SetDataDirOverride(dir / "data");
    EXPECT_EQ(Paths::DataDir(), dir / "data");
    EXPECT_EQ(Paths::CacheDir(), dir / "data" / "cache");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data" / "cache"));
    // The override outlives the test's locals, so it is cleared before the temporary folder goes.
    Paths::SetDataDirOverride({});
}

TEST(Paths, FollowsXdgFoldersAndIgnoresRelativeOnes) {
    test::TempDir dir;
    ScopedEnv home("HOME", (dir / "home").c_str());
    {
        // These two guards end with the block, so the absolute folders are gone from the
        // environment before the next pair is set.
        ScopedEnv data("XDG_DATA_HOME", (dir / "xdg-data").c_str());
        ScopedEnv cache("XDG_CACHE_HOME", (dir / "xdg-cache").c_str());
        EXPECT_EQ(Paths::DataDir(), dir / "xdg-data" / "gorvik-skyrun");
        EXPECT_EQ(Paths::CacheDir(), dir / "xdg-cache" / "gorvik-skyrun");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg-data" / "gorvik-skyrun"));
    }
    // A relative XDG path and an unset one should lead to the same place, the default folder under
    // HOME.
    ScopedEnv data("XDG_DATA_HOME", "relative/data");
    ScopedEnv cache("XDG_CACHE_HOME", nullptr);
    EXPECT_EQ(Paths::DataDir(), dir / "home" / ".local" / "share" / "gorvik-skyrun");
    EXPECT_EQ(Paths::CacheDir(), dir / "home" / ".cache" / "gorvik-skyrun");
}

TEST(Paths, TheGamesFolderIsItsOwnersAlone) {
    test::TempDir dir;
    ScopedEnv data("XDG_DATA_HOME", (dir / "xdg-data").c_str());
    const std::filesystem::path made = Paths::DataDir();
    EXPECT_EQ(std::filesystem::status(made).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST(Paths, WithoutAPrivateHomeThereIsNoDataFolderRatherThanASharedOne) {
    ScopedEnv home("HOME", nullptr);
    ScopedEnv data("XDG_DATA_HOME", nullptr);
    ScopedEnv cache("XDG_CACHE_HOME", nullptr);
    EXPECT_TRUE(Paths::DataDir().empty());
    EXPECT_TRUE(Paths::CacheDir().empty());
}

}  // namespace
}  // namespace skyrun
