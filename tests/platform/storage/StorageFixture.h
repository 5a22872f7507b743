/*
 * Gives the storage tests sample types to store and a fixture with a data directory for each test.
 * Reward and Player name their fields through VisitFields, Player holds Rewards both singly and in
 * a vector, and defaulted equality lets a test compare whole objects. StorageTest points the
 * static SaveFiles at its directory in SetUp, while its raw helpers reach the disk without
 * SaveFiles, so a test can plant or inspect file contents behind the cache.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"
#include "platform/math/Vector3.h"
#include "platform/storage/SaveFiles.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

namespace storage_test {

// The values have gaps and a negative one, so a value cannot pass for its position: Tickets is
// third but stands for -3.
enum class Currency { Soft = 0, Hard = 7, Tickets = -3 };
// 200 fits an unsigned char but not a signed one, where it would turn into -56.
enum class Slot : unsigned char { Head = 1, Back = 200 };

struct Reward {
    std::string _id;
    int _amount = 0;
    float _chance = 0;
    bool _opened = false;
    Currency _currency = Currency::Soft;
    std::vector<int> _steps;
    std::optional<int> _bonus;
    engine::Vector3 _offset;

    // A new member must be added here too: equality compares every member, including one the
    // visitor was never given.
    void VisitFields(engine::FieldVisitor& v) {
        v("_id", _id);
        v("_amount", _amount);
        v("_chance", _chance);
        v("_opened", _opened);
        v("_currency", _currency);
        v("_steps", _steps);
        v("_bonus", _bonus);
        v("_offset", _offset);
    }
    friend bool operator==(const Reward&, const Reward&) = default;
};

struct Player {
    std::string _name;
    Reward _last;
    std::vector<Reward> _history;
    // 64 bits wide, so it can hold times beyond 2147483647.
    int64_t _playTime = 0;

    void VisitFields(engine::FieldVisitor& v) {
        v("_name", _name);
        v("_last", _last);
        v("_history", _history);
        v("_playTime", _playTime);
    }
    friend bool operator==(const Player&, const Player&) = default;
};

inline Reward NamedReward(std::string id, int amount = 0) {
    Reward r;
    r._id = std::move(id);
    r._amount = amount;
    return r;
}

inline Player NamedPlayer(std::string name) {
    Player p;
    p._name = std::move(name);
    return p;
}

// The game's own file names: one starts with the Cyrillic capital Es (U+0421), not a Latin C.
inline const std::vector<std::string> kGameFiles = {"GameData.es3", "\xD0\xA1urrenciesData.es3", "IdleData.es3",
                                                    "DailyRewardPlayerData.es3"};

// Each test gets its own data directory, inside a parent that must stay otherwise empty (nothing escapes).
class StorageTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        dataDir_ = root() / "data";
        std::filesystem::create_directory(dataDir_);
        engine::SaveFiles::SetDirectory(dataDir_);
    }

    const std::filesystem::path& root() const { return root_.path(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    std::filesystem::path PathOf(const std::string& file) const { return dataDir_ / file; }

    void WriteRaw(const std::string& file, const std::string& bytes) const {
        std::ofstream out(PathOf(file), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // Tells a file that cannot be opened, nullopt, from an empty one, which gives an empty string.
    std::optional<std::string> ReadRaw(const std::string& file) const {
        std::ifstream in(PathOf(file), std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    nlohmann::json ReadJson(const std::string& file) const {
        // With exceptions switched off, a missing, empty or broken file gives a discarded value
        // instead of throwing out of the helper.
        return nlohmann::json::parse(ReadRaw(file).value_or(""), nullptr, false);
    }
    std::vector<std::string> FilesIn(const std::filesystem::path& dir) const {
        std::vector<std::string> names;
        // Directory order is unspecified, hence the sort below. Subdirectories are listed by name
        // but not entered, and a missing directory throws.
        for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    test::TempDirectory root_{"storage-test"};
    std::filesystem::path dataDir_;
};

}  // namespace storage_test

// Must be visible before anything uses EnumNames for Slot, so it stays in the header with the
// enum. The numbers repeat those of the enum and have to change with them.
template <>
struct engine::EnumNames<storage_test::Slot> {
    static constexpr EnumValue values[] = {{"Head", 1}, {"Back", 200}};
};
