// A save killed at any moment leaves every file whole: each holds the value from before the kill or one written
// after it, never a torn or empty document.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "StorageFixture.h"

namespace storage_test {
namespace {

using engine::SaveFiles;

const std::string kCurrencies = "\xD0\xA1urrenciesData.es3";

// A payload large enough that a write takes a while, and whose content tells which save wrote it.
std::string PayloadFor(int64_t counter) {
    return std::string(64 * 1024, static_cast<char>('a' + counter % 26));
}

// One record per save, so a file that mixed two writes would show a payload or a check that disagrees with its counter.
struct Progress {
    int64_t _counter = 0;
    std::string _payload;
    int64_t _check = 0;
    void VisitFields(engine::FieldVisitor& v) {
        v("_counter", _counter);
        v("_payload", _payload);
        v("_check", _check);
    }
};

Progress ProgressFor(int64_t counter) {
    Progress p;
    p._counter = counter;
    p._payload = PayloadFor(counter);
    p._check = counter;
    return p;
}

[[noreturn]] void SaveForever(int64_t from) {
    for (int64_t i = from;; ++i) {
        SaveFiles::Save("progress", ProgressFor(i));
        SaveFiles::Save("coins", i, kCurrencies);
    }
}

using AtomicSaveTest = StorageTest;

TEST_F(AtomicSaveTest, AKilledWriterLeavesTheOldOrTheNewValue) {
    SaveFiles::Save("progress", ProgressFor(0));
    SaveFiles::Save("coins", int64_t{0}, kCurrencies);

    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int64_t lastCounter = 0, lastCoins = 0;
    int roundsThatWrote = 0, killsMidWrite = 0;
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(lastCounter + 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        // The child's temporary files, each named after its target and the child's process id.
        bool midWrite = false;
        for (const std::string& file : {std::string("GameData.es3"), kCurrencies})
            midWrite = std::filesystem::remove(PathOf(file + "." + std::to_string(child) + ".tmp")) || midWrite;
        if (midWrite) ++killsMidWrite;

        nlohmann::json game = ReadJson("GameData.es3");
        nlohmann::json currencies = ReadJson(kCurrencies);
        ASSERT_TRUE(game.is_object()) << "GameData.es3 does not parse";
        ASSERT_TRUE(currencies.is_object()) << "the currencies file does not parse";
        const nlohmann::json& progress = game.at("progress");
        int64_t counter = progress.at("_counter").get<int64_t>();
        int64_t coins = currencies.at("coins").get<int64_t>();
        ASSERT_EQ(progress.at("_check").get<int64_t>(), counter);
        ASSERT_TRUE(progress.at("_payload") == PayloadFor(counter));
        ASSERT_GE(counter, lastCounter);
        ASSERT_GE(coins, lastCoins);
        ASSERT_LE(coins, counter);  // each round saves the game file first
        if (counter > lastCounter) ++roundsThatWrote;

        // What the next writer starts from is exactly what a fresh load sees.
        SaveFiles::ClearCache();
        ASSERT_EQ(SaveFiles::Load("progress", Progress{})._counter, counter);
        ASSERT_EQ(SaveFiles::Load("coins", int64_t{-1}, kCurrencies), coins);
        lastCounter = counter;
        lastCoins = coins;
    }
    RecordProperty("rounds_that_wrote", roundsThatWrote);
    RecordProperty("kills_mid_write", killsMidWrite);
    EXPECT_GT(roundsThatWrote, 0) << "no child ever finished a save: the kills proved nothing";
}

}  // namespace
}  // namespace storage_test
