/*
 * Checks the balance report from two sides. Three hand-made rounds go through the summary and the
 * CSV, whose figures can be worked out from the rows; then the bot plays two rounds, and its rows
 * must agree with its printed lines, the saved state and the written file. A last test covers the
 * progress bar on an output that is no terminal.
 */
#include "app/Autoplay.h"
#include "app/BalanceReport.h"
#include "app/ProgressBar.h"
#include "game/RoundWorld.h"
#include "progression/PersistableState.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

using testing_support::RoundWorld;
using testing_support::TempDir;

namespace {

// Derives the remaining figures from the arguments: years are distance / 100, and the run number
// equals the round. The balance is reward * round rather than a running sum, so the third row
// holds 14400 * 3 = 43200.
RoundRow Row(int round, float distance, int reward, std::array<int, 3> levels, std::array<int, 3> prices) {
    RoundRow row;
    row.round = round;
    row.closeFactor = 1;
    row.result = {distance, distance / 100, reward, round};
    row.balance = reward * round;
    row.levels = levels;
    row.nextPrices = prices;
    return row;
}

// Three rounds: the first reward buys nothing, Speed reaches its limit in round 2, the others never.
const std::vector<RoundRow> ROWS{
    Row(1, 200, 10, {0, 0, 0}, {15, 12, 20}),
    Row(2, 5000, 2000, {0, 3, 0}, {15, -1, 20}),
    Row(3, 9600.5f, 14400, {4, 3, 1}, {40, -1, 25}),
};

TEST(BalanceReport, TheSummarySaysWhatTheFirstRewardBuysWhenUpgradesMaxAndWhichBandsWereReached) {
    const std::string summary = BalanceSummary(ROWS, "good");
    // The figures follow from ROWS: the reward of 10 is below the cheapest price, 12; Speed's
    // price is first -1 in round 2; the mean reward is (10 + 2000 + 14400) / 3 = 5470. Distances
    // lose their fraction: the mean 14800.5 / 3 = 4933.5 shows as 4933, and 9600.5 as 9600.
    for (const char* part : {"balance report: 3 rounds, skill good\n",
                             "first round: reward 10; the cheapest upgrade then costs 12, so it buys nothing\n",
                             "upgrades at their limit: Ramp never, Speed from round 2, Earnings never\n",
                             "  up to 500 (x0.05): 1 rounds, the first in round 1\n", "  500 to 4400 (x0.1): never\n",
                             "  4400 to 9500 (x0.4): 1 rounds, the first in round 2\n",
                             "  9500 to 29500 (x1.5): 1 rounds, the first in round 3\n", "  above 29500 (x2): never\n",
                             "  rounds 1-3: 5470\n", "distance: mean 4933, farthest 9600; balance at the end 43200\n"}) {
        EXPECT_NE(summary.find(part), std::string::npos) << part << "\nin:\n" << summary;
    }
    std::vector<RoundRow> rich = ROWS;
    // A reward equal to the cheapest price, 12, counts as enough to buy.
    rich[0].result.reward = 12;
    // A price of -1 marks an upgrade at its limit. Round 1 gets its prices back below, which makes
    // round 2 the first with nothing left to buy.
    for (RoundRow& row : rich) row.nextPrices = {-1, -1, -1};
    rich[0].nextPrices = {15, 12, 20};
    EXPECT_NE(BalanceSummary(rich, "perfect").find("costs 12, so it buys one"), std::string::npos);
    EXPECT_NE(BalanceSummary(rich, "perfect").find("nothing is left to buy from round 2"), std::string::npos);
    EXPECT_NE(BalanceSummary({}, "random").find("no round ended"), std::string::npos);
}

TEST(BalanceReport, TheCsvHasOneRowARoundAndLeavesThePriceOfAMaxedUpgradeEmpty) {
    TempDir folder;
    std::string error;
    ASSERT_TRUE(WriteBalanceReport(folder.Path(), ROWS, "good", error)) << error;
    std::istringstream csv(testing_support::ReadText(folder.File("rounds.csv")));
    std::vector<std::string> lines;
    for (std::string line; std::getline(csv, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "round,run,skill,close_factor,distance,years,reward,balance,ramp_level,speed_level,earnings_level,"
                        "ramp_next_price,speed_next_price,earnings_next_price");
    // Speed's -1 becomes an empty field between two commas, so the Earnings price stays in its own
    // column.
    EXPECT_EQ(lines[2], "2,2,good,1,5000.00,50.00,2000,4000,0,3,0,15,,20");
    EXPECT_EQ(lines[3], "3,3,good,1,9600.50,96.00,14400,43200,4,3,1,40,,25");
    EXPECT_EQ(testing_support::ReadText(folder.File("summary.txt")), BalanceSummary(ROWS, "good"));

    // The writer does not create the folder: a path that does not exist is an error that names the
    // file.
    EXPECT_FALSE(WriteBalanceReport(folder.File("missing"), ROWS, "good", error));
    EXPECT_NE(error.find("missing/rounds.csv: cannot be written"), std::string::npos) << error;
}

TEST(BalanceReport, TheBotsRowsAreTheRoundsItPrintedAndItsReportHoldsThem) {
    RoundWorld world;
    TempDir folder;
    Autoplay bot(world.engine.script, AutoplaySkill::Perfect, 2, 1);
    bot.ReportTo(folder.Path(), false);
    std::ostringstream out;
    Autoplay::State state = Autoplay::State::Playing;
    for (int frame = 0; frame < 60 * 60 * 4 && state == Autoplay::State::Playing; ++frame) {
        world.Step();
        state = bot.AfterFrame(out);
    }
    ASSERT_EQ(state, Autoplay::State::Finished) << out.str();
    const std::vector<RoundRow>& rows = bot.Rounds().Rows();
    ASSERT_EQ(rows.size(), 2u);
    // The added line break makes the match run to the end of the printed line, so a longer line
    // that merely begins like the row does not pass.
    for (const RoundRow& row : rows) EXPECT_NE(out.str().find(RoundLine(row) + "\n"), std::string::npos) << out.str();
    EXPECT_EQ(rows[1].result.run, 2);
    // Only the last row can be compared with the live state, which by now holds the balance after
    // round 2.
    EXPECT_EQ(rows[1].balance, PersistableState::Instance()->currency);
    EXPECT_EQ(rows[0].nextPrices[1], 9) << "the price of the first Speed level, from the upgrade database";
    // The leading line break ties the match to the start of a CSV row.
    EXPECT_NE(testing_support::ReadText(folder.File("rounds.csv")).find("\n2,2,perfect,1,"), std::string::npos);
    EXPECT_NE(out.str().find("report: " + folder.Path() + "/rounds.csv"), std::string::npos);
}

TEST(ProgressBar, DrawsNothingWhereTheOutputIsNotATerminal) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ProgressBar bar(10, file);
    bar.Show(3);
    bar.Clear();
    // The position counts characters still in the stream's buffer, so 0 shows that neither call
    // printed through it, without a flush.
    EXPECT_EQ(std::ftell(file), 0);
    std::fclose(file);
}

} // namespace
