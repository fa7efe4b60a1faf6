/*
 * Draws a text bar on one terminal line, going back to its start and erasing it before each
 * redraw.
 */
#include "app/ProgressBar.h"

#include <string>
#include <unistd.h>

ProgressBar::ProgressBar(int totalCount, std::FILE* stream)
    : out(stream), total(totalCount > 0 ? totalCount : 1), terminal(isatty(fileno(stream)) == 1) {}

void ProgressBar::Show(int done) {
    if (!terminal || done == lastDone) return;
    // Integer division rounds down: 15 of 60 rounds fill 10 of the 40 cells. A count outside 0 to
    // total would make one of the lengths negative.
    const int filled = done * WIDTH / total;
    lastDone = done;
    const std::string bar = std::string(static_cast<size_t>(filled), '#') + std::string(static_cast<size_t>(WIDTH - filled), '-');
    std::fprintf(out, "\r\033[K[%s] %d/%d rounds", bar.c_str(), done, total);
    std::fflush(out);
    shown = true;
}

void ProgressBar::Clear() {
    if (!shown) return;
    std::fprintf(out, "\r\033[K");
    std::fflush(out);
    shown = false;
}
