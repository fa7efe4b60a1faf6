#include "app/ReportCharts.h"

#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// Debian's own interpreter: a python3 earlier on PATH (pyenv, a virtual environment) may lack
// Debian's packages.
constexpr const char* PYTHON = "/usr/bin/python3";

} // namespace

void DrawReportCharts(const std::string& folder) {
    const std::string script = std::string(LIFESPAN_SCRIPTS_DIR) + "/plot-report";
    if (!std::filesystem::exists(PYTHON) || !std::filesystem::exists(script)) {
        std::fprintf(stderr, "report: no charts: %s or %s is missing\n", PYTHON, script.c_str());
        return;
    }
    // Arguments go straight to the program, never through a shell.
    char* const arguments[] = {const_cast<char*>(PYTHON), const_cast<char*>(script.c_str()), const_cast<char*>(folder.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, PYTHON, nullptr, nullptr, arguments, environ) != 0) {
        std::fprintf(stderr, "report: no charts: %s cannot be started\n", PYTHON);
        return;
    }
    int status = 0;
    waitpid(child, &status, 0);  // the script says itself what it drew or why it could not
}
