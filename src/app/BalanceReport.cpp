/*
 * Turns the rows logged for an autoplay run into a CSV table and a readable summary.
 * WriteBalanceReport builds both texts in memory and hands them to WriteFile; BalanceSummary joins
 * the paragraphs, each worked out by its own helper from the same rows. The helpers share two
 * conventions: a negative next price means that the upgrade is at its limit, and the upgrades are
 * in the order ramp, speed, earnings throughout.
 */
#include "app/BalanceReport.h"

#include "progression/UpgradeController.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>

namespace {

const char* const UPGRADE_NAMES[] = {"Ramp", "Speed", "Earnings"};
constexpr size_t INCOME_BLOCK = 50;  // rounds per line of the income table

// The classic locale also leaves out digit grouping; a 12000 written as 12,000 would split into
// two CSV columns.
std::ostringstream Text() {
    std::ostringstream out;
    out.imbue(std::locale::classic());  // a point as the decimal separator, whatever the locale
    return out;
}

std::string CsvRow(const RoundRow& row, const std::string& skill) {
    std::ostringstream line = Text();
    // Affects floating-point values only: a distance of 123.456 becomes 123.46, while whole
    // numbers keep no decimals.
    line.setf(std::ios::fixed);
    line.precision(2);
    line << row.round << ',' << row.result.run << ',' << skill << ',' << row.closeFactor << ',' << row.result.distance << ','
         << row.result.years << ',' << row.result.reward << ',' << row.balance;
    for (int level : row.levels) line << ',' << level;
    for (int price : row.nextPrices) {
        // The comma is written even when the price is left out, so that later prices stay under
        // their own headings.
        line << ',';
        if (price >= 0) line << price;
    }
    return line.str();
}

std::string Csv(const std::vector<RoundRow>& rows, const std::string& skill) {
    std::string text = "round,run,skill,close_factor,distance,years,reward,balance,ramp_level,speed_level,earnings_level,"
                       "ramp_next_price,speed_next_price,earnings_next_price\n";
    for (const RoundRow& row : rows) text += CsvRow(row, skill) + "\n";
    return text;
}

std::string FirstReward(const RoundRow& first) {
    int cheapest = -1;
    for (int price : first.nextPrices) {
        // Next prices of 100, 80 and -1 give 80; a reward of exactly 80 then counts as enough to
        // buy one.
        if (price >= 0 && (cheapest < 0 || price < cheapest)) cheapest = price;
    }
    std::ostringstream line = Text();
    line << "first round: reward " << first.result.reward;
    if (cheapest < 0) return line.str() + "; every upgrade is already at its limit";
    line << "; the cheapest upgrade then costs " << cheapest << (first.result.reward >= cheapest ? ", so it buys one" : ", so it buys nothing");
    return line.str();
}

// The first round at whose end the upgrade was at its limit; 0: never.
int RoundMaxed(const std::vector<RoundRow>& rows, size_t upgrade) {
    auto found = std::find_if(rows.begin(), rows.end(), [upgrade](const RoundRow& row) { return row.nextPrices[upgrade] < 0; });
    return found == rows.end() ? 0 : found->round;
}

std::string Limits(const std::vector<RoundRow>& rows) {
    std::ostringstream line = Text();
    line << "upgrades at their limit:";
    int last = 0;
    for (size_t i = 0; i < std::size(UPGRADE_NAMES); ++i) {
        const int round = RoundMaxed(rows, i);
        line << (i ? "," : "") << " " << UPGRADE_NAMES[i] << (round ? " from round " + std::to_string(round) : " never");
        // Keeps the latest of the rounds, but one upgrade that never reached its limit turns it to
        // -1 for good. Rounds 12, 30 and 21 give 30; 12, never and 21 give -1, and the closing
        // remark is left out.
        last = round && last >= 0 ? std::max(last, round) : -1;
    }
    if (last > 0) line << "; nothing is left to buy from round " << last;
    return line.str();
}

// Relies on the bands running from the highest threshold down. Thresholds of 500, 200 and 0 would
// read "above 500", "200 to 500" and "up to 200"; the last band's own threshold is not printed.
std::string BandName(size_t band) {
    const auto& bands = UpgradeController::INCOME_BANDS;
    std::ostringstream name = Text();
    if (band == 0) name << "above " << bands[0].above;
    else if (band + 1 == std::size(bands)) name << "up to " << bands[band - 1].above;
    else name << bands[band].above << " to " << bands[band - 1].above;
    name << " (x" << bands[band].factor << ")";
    return name.str();
}

std::string Bands(const std::vector<RoundRow>& rows) {
    std::string text = "income bands reached:";
    // Goes from the lowest band to the highest. The decrement sits in the condition because an
    // unsigned index could never fall below 0 to end the loop.
    for (size_t band = std::size(UpgradeController::INCOME_BANDS); band-- > 0;) {
        int count = 0, first = 0;
        for (const RoundRow& row : rows) {
            if (static_cast<size_t>(UpgradeController::IncomeBandIndex(row.result.distance)) != band) continue;
            if (count++ == 0) first = row.round;
        }
        text += "\n  " + BandName(band) + ": " +
                (count ? std::to_string(count) + " rounds, the first in round " + std::to_string(first) : "never");
    }
    return text;
}

std::string Income(const std::vector<RoundRow>& rows) {
    std::ostringstream text = Text();
    text << "income per round (mean reward):";
    // With 120 rows the blocks are 1-50, 51-100 and 101-120, and the last total is divided by 20,
    // not 50.
    for (size_t from = 0; from < rows.size(); from += INCOME_BLOCK) {
        const size_t to = std::min(rows.size(), from + INCOME_BLOCK);
        double total = 0;
        for (size_t i = from; i < to; ++i) total += rows[i].result.reward;
        text << "\n  rounds " << from + 1 << "-" << to << ": " << static_cast<long long>(total / static_cast<double>(to - from));
    }
    return text.str();
}

// Needs at least one row, for the division and for back(); BalanceSummary returns early when there
// is none.
std::string Distances(const std::vector<RoundRow>& rows) {
    double total = 0, farthest = 0;
    for (const RoundRow& row : rows) {
        total += row.result.distance;
        farthest = std::max(farthest, static_cast<double>(row.result.distance));
    }
    std::ostringstream line = Text();
    line << "distance: mean " << static_cast<long long>(total / static_cast<double>(rows.size())) << ", farthest "
         << static_cast<long long>(farthest) << "; balance at the end " << rows.back().balance;
    return line.str();
}

bool WriteFile(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // Flushing before reporting success brings out errors, such as a full disk, that buffered
    // output would otherwise hide until the file closes.
    if (file << text && file.flush()) return true;
    error = path + ": cannot be written (" + std::strerror(errno) + ")";
    return false;
}

} // namespace

std::string BalanceSummary(const std::vector<RoundRow>& rows, const std::string& skill) {
    std::string text = "balance report: " + std::to_string(rows.size()) + " rounds, skill " + skill + "\n";
    if (rows.empty()) return text + "no round ended\n";
    for (const std::string& part : {FirstReward(rows.front()), Limits(rows), Bands(rows), Income(rows), Distances(rows)}) {
        text += part + "\n";
    }
    return text;
}

// The summary is not attempted when the CSV fails, so error names the first file that could not be
// written.
bool WriteBalanceReport(const std::string& folder, const std::vector<RoundRow>& rows, const std::string& skill, std::string& error) {
    return WriteFile(folder + "/rounds.csv", Csv(rows, skill), error) &&
           WriteFile(folder + "/summary.txt", BalanceSummary(rows, skill), error);
}
