#include "engine/platform/InstalledData.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/TempDir.h"

namespace skyrun {
namespace {

namespace fs = std::filesystem;

// A moved install: the program in <tree>/bin, its data where the build installs it.
struct MovedTree {
    test::TempDir dir;
    fs::path bin = dir / "bin";
    fs::path data = (bin / SKYRUN_INSTALLED_DATA).lexically_normal();
    MovedTree() { fs::create_directories(bin); }
};

TEST(InstalledData, TheDataBesideTheProgramComesBeforeTheBuildsFolder) {
    MovedTree tree;
    const fs::path source = tree.dir / "source" / "content";
    fs::create_directories(source);
    const auto order = InstalledData::SearchOrder(tree.bin, "content", source);
    ASSERT_EQ(order, (std::vector<fs::path>{tree.data / "content", source}));

    // Development: nothing installed beside the program, so the source tree's folder.
    EXPECT_EQ(InstalledData::FirstFolder(order), source);
    fs::create_directories(tree.data / "content");
    EXPECT_EQ(InstalledData::FirstFolder(order), tree.data / "content");
}

TEST(InstalledData, AFileInTheFoldersPlaceIsPassedOverAndNoFolderNamesTheLastPlace) {
    MovedTree tree;
    fs::create_directories(tree.data);
    std::ofstream(tree.data / "generated") << "not a folder";
    const fs::path build = tree.dir / "build" / "generated";
    const auto order = InstalledData::SearchOrder(tree.bin, "generated", build);
    EXPECT_EQ(InstalledData::FirstFolder(order), build);  // there is none yet
    fs::create_directories(build);
    EXPECT_EQ(InstalledData::FirstFolder(order), build);
    // A program whose folder is unknown looks only where the build left the data.
    EXPECT_EQ(InstalledData::SearchOrder({}, "content", build), std::vector<fs::path>{build});
}

TEST(InstalledData, ProgramDirIsTheFolderOfTheRunningTestBinary) {
    const fs::path dir = InstalledData::ProgramDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(fs::canonical(dir), fs::canonical(fs::path(SKYRUN_BINARY).parent_path()));
}

}  // namespace
}  // namespace skyrun
