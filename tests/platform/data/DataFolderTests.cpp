/*
 * Checks where the data folder is looked for: in the environment variable if it is set, else
 * beside the running program. The last test changes the process environment, so it puts the former
 * value back at its end.
 */
#include "platform/data/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace platform;

namespace {

TEST(DataFolder, CandidatesAreBesideTheProgramThenUnderItsInstallPrefix) {
    const std::vector<std::string> candidates = DataFolder::BesideProgram("/opt/games/bin");
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0], "/opt/games/bin/data");
    EXPECT_EQ(candidates[1], "/opt/games/share/lifespan/data");
}

TEST(DataFolder, TheProgramFolderIsWhereTheRunningTestIs) {
    const std::filesystem::path folder = DataFolder::ProgramFolder();
    EXPECT_TRUE(std::filesystem::exists(folder / "platform_tests")) << folder;
}

TEST(DataFolder, TheEnvironmentNamesTheFolderElseTheOneBesideTheProgram) {
    // The pointer may no longer be valid once setenv runs, so the text is copied first; afterwards
    // the pointer only tells whether the variable was set.
    const char* before = std::getenv("LIFESPAN_DATA_DIR");
    const std::string kept = before ? before : "";
    ::setenv("LIFESPAN_DATA_DIR", "/somewhere/else", 1);
    EXPECT_EQ(DataFolder::Default(), "/somewhere/else");
    ::unsetenv("LIFESPAN_DATA_DIR");
    EXPECT_EQ(DataFolder::Default(), DataFolder::ProgramFolder() + "/data");  // the build folder's link
    if (before) ::setenv("LIFESPAN_DATA_DIR", kept.c_str(), 1);
}

} // namespace
