#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace test {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Starts game_app once per options line (a shell fragment), all at once, then reads each to its end: independent
// runs go side by side. Collects stdout only, or stdout and stderr together.
inline std::vector<RunResult> RunGames(const std::vector<std::string>& options, bool withErrors = false) {
    std::vector<FILE*> pipes;
    for (const std::string& line : options) {
        const std::string command = std::string("'") + GAME_APP + "' " + line + (withErrors ? " 2>&1" : " 2>/dev/null");
        pipes.push_back(popen(command.c_str(), "r"));
    }
    std::vector<RunResult> runs(options.size());
    for (size_t i = 0; i < pipes.size(); ++i) {
        if (!pipes[i]) continue;
        std::array<char, 4096> buffer{};
        while (size_t read = std::fread(buffer.data(), 1, buffer.size(), pipes[i]))
            runs[i].output.append(buffer.data(), read);
        const int status = pclose(pipes[i]);
        runs[i].exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return runs;
}

inline RunResult RunGame(const std::string& options, bool withErrors = true) {
    return RunGames({options}, withErrors).front();
}

}  // namespace test
