#pragma once
// Draws the charts of a balance report folder with scripts/plot-report (Python and Debian's
// python3-matplotlib), run as a program of its own: the game itself links no plotting library.
// Without Python or matplotlib the report keeps its CSV and summary, and one line says so.
#include <string>

void DrawReportCharts(const std::string& folder);
