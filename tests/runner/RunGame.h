#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace test {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Starts game_app with the options (a shell fragment) and collects what it prints: stdout only, or stdout and
// stderr together.
inline RunResult RunGame(const std::string& options, bool withErrors = true) {
    const std::string command = std::string("'") + GAME_APP + "' " + options + (withErrors ? " 2>&1" : " 2>/dev/null");
    RunResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), read);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace test
