/*
 * Checks that a font library with nothing to use says so by its result and by a single warning,
 * and that the fonts installed on the machine pass. The second half needs at least one usable font
 * there.
 */
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"
#include "engine/render/FontLibrary.h"

namespace skyrun {
namespace {

// Points fontconfig at a configuration without a single font folder for its lifetime.
class NoFontsInstalled {
public:
    NoFontsInstalled() {
        const std::filesystem::path config =
            dir_.Write("fonts.conf", "<?xml version='1.0'?><fontconfig></fontconfig>");
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
        // Fontconfig keeps the configuration it has loaded, so the new variable counts only after
        // this.
        FcInitReinitialize();
    }
    ~NoFontsInstalled() {
        unsetenv("FONTCONFIG_FILE");
        FcInitReinitialize();
    }
    NoFontsInstalled(const NoFontsInstalled&) = delete;
    NoFontsInstalled& operator=(const NoFontsInstalled&) = delete;

private:
    test::TempDir dir_;
};

TEST(FontCheck, NoUsableFontGivesOneClearWarningAndTheInstalledOnesPass) {
    {
        NoFontsInstalled none;
        FontLibrary library;
        LogCapture capture;
        EXPECT_FALSE(library.CheckUsable());
        // Asking again fails again but must not add a second warning.
        EXPECT_FALSE(library.CheckUsable());
        EXPECT_EQ(capture.CountWarnings("no usable font"), 1);
        EXPECT_EQ(capture.CountWarnings(), 1);
    }
    FontLibrary installed;
    EXPECT_TRUE(installed.CheckUsable());
}

}  // namespace
}  // namespace skyrun
