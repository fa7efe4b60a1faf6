#pragma once
// A bar on standard error that shows how many of a long run's rounds are done, redrawn in place;
// only when standard error is a terminal, so a log file or a pipe gets nothing of it.
#include <cstdio>

class ProgressBar {
public:
    explicit ProgressBar(int total, std::FILE* out = stderr);
    void Show(int done);  // redraws when the count has changed
    void Clear();         // takes the bar away, leaving the line empty

private:
    static constexpr int WIDTH = 40;
    std::FILE* out;
    int total;
    bool shown = false;
    bool terminal;
    int lastDone = -1;
};
