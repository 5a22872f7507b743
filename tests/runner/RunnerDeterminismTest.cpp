// One seed, one game: two runs of game_app with the same options, each in a fresh data directory of its own, print
// the same bytes and leave the same files. The two directories' paths differ, as do the addresses the two processes
// get, so whatever leaks a path, an address or a hash order into an output shows here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "runner/RunGame.h"
#include "support/TempDirectory.h"

namespace {

// What a run leaves: its stdout under "stdout", then every file of its data directory under its relative path.
using Snapshot = std::map<std::string, std::string>;

const char* const kPlay = "--frames 3000";

Snapshot Play(const std::string& options) {
    const test::TempDirectory data("runner-determinism");
    const test::RunResult run = test::RunGame(std::string(kPlay) + " --data-dir '" + data.path().string() + "' " +
                                              options, /*withErrors=*/false);
    EXPECT_EQ(run.exitCode, 0) << options;
    Snapshot snapshot{{"stdout", run.output}};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        snapshot[std::filesystem::relative(entry.path(), data.path()).string()] =
            std::string(std::istreambuf_iterator<char>(in), {});
    }
    return snapshot;
}

// Names every entry that one snapshot lacks or holds otherwise, for a failure that says where the runs part.
std::string Differences(const Snapshot& a, const Snapshot& b) {
    std::ostringstream out;
    for (const auto& [name, content] : a) {
        auto it = b.find(name);
        if (it == b.end()) out << name << ": only in the first run\n";
        else if (it->second != content) out << name << ":\n--- first\n" << content << "--- second\n" << it->second;
    }
    for (const auto& [name, content] : b)
        if (!a.count(name)) out << name << ": only in the second run\n";
    return out.str();
}

// The summary names the seed; everything else is what the seed decided.
std::string WithoutSeedLines(const std::string& text) {
    std::istringstream in(text);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (line.find("seed ") == std::string::npos) kept += line + "\n";
    return kept;
}

TEST(RunnerDeterminismTest, TheSameSeedGivesTheSameOutputAndFilesInEveryAdMode) {
    for (const char* ads : {"ready", "never", "random"}) {
        SCOPED_TRACE(ads);
        const std::string options = std::string("--seed 7 --ads ") + ads;
        const Snapshot first = Play(options);
        const Snapshot second = Play(options);
        EXPECT_TRUE(first.count("analytics.jsonl")) << "the run keeps its analytics log";
        EXPECT_GT(first.size(), 2u) << "the run writes its saves";
        EXPECT_EQ(first, second) << Differences(first, second);
    }
}

TEST(RunnerDeterminismTest, AnotherSeedDrawsOtherwise) {
    Snapshot seven = Play("--seed 7 --ads random");
    Snapshot eight = Play("--seed 8 --ads random");
    seven["stdout"] = WithoutSeedLines(seven["stdout"]);
    eight["stdout"] = WithoutSeedLines(eight["stdout"]);
    EXPECT_NE(seven, eight);
}

}  // namespace
