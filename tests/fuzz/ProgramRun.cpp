/*
 * Starts a program in a forked child whose output goes to a file, polls until it ends or its time
 * is up, then classifies the run from the wait status and the text in that file. A child that
 * cannot start the program says so through the same file, so the parent looks for that marker
 * before it reads the exit status.
 */
#include "fuzz/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

namespace fuzz {
namespace {

const char* const NOT_RUN = "lifespan_fuzz: cannot start the program";

[[noreturn]] void Exec(const std::vector<std::string>& arguments, const std::string& outputFile) {
    const int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    // Reached only when execv fails, since success replaces the process. _exit then leaves without
    // flushing the stdio buffers copied from the parent, which would print their text twice.
    std::fprintf(stderr, "%s: %s\n", NOT_RUN, std::strerror(errno));
    ::_exit(127);
}

bool HasSanitizerReport(const std::string& output) {
    return output.find("runtime error:") != std::string::npos || output.find("ERROR: AddressSanitizer") != std::string::npos ||
           output.find("ERROR: LeakSanitizer") != std::string::npos;
}

} // namespace

ProgramRun RunProgram(const std::vector<std::string>& arguments, double timeoutSeconds, const std::string& outputFile) {
    const pid_t pid = ::fork();
    if (pid == 0) Exec(arguments, outputFile);
    ProgramRun run;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            run.ending = ProgramRun::Ending::Hung;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream printed(outputFile, std::ios::binary);
    run.output.assign(std::istreambuf_iterator<char>(printed), std::istreambuf_iterator<char>());
    // The status now holds this function's own SIGKILL, which the test for signals below would
    // report as a crash.
    if (run.ending == ProgramRun::Ending::Hung) return run;
    if (run.output.starts_with(NOT_RUN)) {
        run.ending = ProgramRun::Ending::NotRun;
        return run;
    }
    // A sanitizer can report an error and let the program go on, so a run may count as Crashed
    // with status 0.
    run.ending = WIFSIGNALED(status) || HasSanitizerReport(run.output) ? ProgramRun::Ending::Crashed : ProgramRun::Ending::Exited;
    run.status = WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status);
    return run;
}

} // namespace fuzz
