/*
 * Checks that the limit is written to LP_NUM_THREADS when the variable is unset, and that a value
 * already there is left alone.
 */
#include "platform/render/sdl/SoftwareRasteriser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using platform::LimitSoftwareRasteriserThreads;

// Puts LP_NUM_THREADS back as the test process had it, so other tests see the real setting.
class RasteriserThreadsTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* value = std::getenv("LP_NUM_THREADS")) saved = value;
    }
    void TearDown() override {
        // A variable that was absent is removed again, since an empty string would still count as
        // set.
        if (saved) setenv("LP_NUM_THREADS", saved->c_str(), 1);
        else unsetenv("LP_NUM_THREADS");
    }
    std::optional<std::string> saved;
};

TEST_F(RasteriserThreadsTest, AFewThreadsWhenThePlayerChoseNone) {
    unsetenv("LP_NUM_THREADS");
    LimitSoftwareRasteriserThreads();
    ASSERT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), platform::SOFTWARE_RASTERISER_THREADS);
}

TEST_F(RasteriserThreadsTest, ThePlayersChoiceStands) {
    // "0" is among the values because a check that read the number, not its presence, could take
    // it for no choice.
    for (const char* chosen : {"0", "1", "15"}) {
        setenv("LP_NUM_THREADS", chosen, 1);
        LimitSoftwareRasteriserThreads();
        EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), chosen);
    }
}

} // namespace
