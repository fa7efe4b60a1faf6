#pragma once
// The balance report of an autoplay run, for whoever tunes the economy: rounds.csv (one row a
// round: run, skill, close factor, distance, years, reward, balance, the three levels and their
// next prices, empty once an upgrade is at its limit) and summary.txt (what the first reward
// buys, when each upgrade reaches its limit, which income bands were reached, income per round).
// scripts/plot-report draws charts from the CSV.
#include "app/RoundLog.h"

#include <string>
#include <vector>

std::string BalanceSummary(const std::vector<RoundRow>& rows, const std::string& skill);

// Writes both files into `folder`, which must exist; false, with `error` saying which file and
// why, when one cannot be written.
bool WriteBalanceReport(const std::string& folder, const std::vector<RoundRow>& rows, const std::string& skill, std::string& error);
