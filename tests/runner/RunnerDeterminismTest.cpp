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
#include <vector>

#include "runner/RunGame.h"
#include "support/TempDirectory.h"

namespace {

// What a run leaves: its stdout under "stdout", then every file of its data directory under its relative path.
using Snapshot = std::map<std::string, std::string>;

// The sanitizer build plays several times slower: it plays fewer levels.
#if defined(__SANITIZE_ADDRESS__)
const std::string kLevels = "--levels 3";
#else
const std::string kLevels = "--levels 20";
#endif

// Its stdout. Whether the run passed its checks is the play tests' concern: a run that stops early must stop
// alike too.
std::string PlayInto(const std::filesystem::path& data, const std::string& options) {
    return test::RunGame("--data-dir '" + data.string() + "' " + options, /*withErrors=*/false).output;
}

Snapshot Play(const std::string& options) {
    const test::TempDirectory data("runner-determinism");
    Snapshot snapshot{{"stdout", PlayInto(data.path(), options)}};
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

std::vector<std::string> Lines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The summary names the seed; everything else is what the seed decided.
std::string WithoutSeedLines(const std::string& text) {
    std::string kept;
    for (const std::string& line : Lines(text))
        if (line.find("seed ") == std::string::npos) kept += line + "\n";
    return kept;
}

// "level 7 | Harbor | Harbor_2" of each level's line: which level was played, not how.
std::vector<std::string> LevelsPlayed(const std::string& text) {
    std::vector<std::string> levels;
    for (const std::string& line : Lines(text)) {
        if (line.rfind("level ", 0) != 0) continue;
        size_t end = 0;
        for (int bar = 0; bar < 3 && end != std::string::npos; ++bar) end = line.find(" | ", end + 1);
        levels.push_back(line.substr(0, end));
    }
    return levels;
}

TEST(RunnerDeterminismTest, TheSameSeedGivesTheSameOutputAndFilesInEveryAdMode) {
    for (const char* ads : {"ready", "never", "random"}) {
        SCOPED_TRACE(ads);
        const std::string options = kLevels + " --seed 7 --ads " + ads;
        const Snapshot first = Play(options);
        const Snapshot second = Play(options);
        EXPECT_FALSE(LevelsPlayed(first.at("stdout")).empty());
        EXPECT_TRUE(first.count("analytics.jsonl") && !first.at("analytics.jsonl").empty());
        EXPECT_GT(first.size(), 2u) << "the run writes its saves";
        EXPECT_EQ(first, second) << Differences(first, second);
    }
}

TEST(RunnerDeterminismTest, AnotherSeedDrawsOtherwise) {
    Snapshot seven = Play(kLevels + " --seed 7 --ads random");
    Snapshot eight = Play(kLevels + " --seed 8 --ads random");
    seven["stdout"] = WithoutSeedLines(seven["stdout"]);
    eight["stdout"] = WithoutSeedLines(eight["stdout"]);
    EXPECT_NE(seven, eight);
}

TEST(RunnerDeterminismTest, AFurtherRunStartsWithTheLevelTheFirstWouldHavePlayedNext) {
    const test::TempDirectory continued("runner-continued");
    const test::TempDirectory straight("runner-straight");
    // Through a change of location: the tutorial's three levels and three more.
    ASSERT_EQ(LevelsPlayed(PlayInto(continued.path(), "--levels 6 --seed 7")).size(), 6u);
    const std::vector<std::string> next = LevelsPlayed(PlayInto(continued.path(), "--levels 1 --seed 7"));
    const std::vector<std::string> all = LevelsPlayed(PlayInto(straight.path(), "--levels 7 --seed 7"));
    ASSERT_EQ(next.size(), 1u);
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(next[0], all[6]);
}

}  // namespace
