// Arbitrary bytes as a save file: every typed load must return a value or its default, and log, never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Debug.h"
#include "platform/core/Fields.h"
#include "platform/math/Vector3.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFiles.h"

namespace {

enum class Kind { A = 1, B = 2 };

struct Item {
    std::string _id;
    int _count = 0;
    double _weight = 0;
    bool _owned = false;
    Kind _kind = Kind::A;
    std::vector<float> _levels;
    std::optional<int> _bonus;
    engine::Vector3 _offset;
    void VisitFields(engine::FieldVisitor& v) {
        v("_id", _id);
        v("_count", _count);
        v("_weight", _weight);
        v("_owned", _owned);
        v("_kind", _kind);
        v("_levels", _levels);
        v("_bonus", _bonus);
        v("_offset", _offset);
    }
};

struct Inventory {
    std::vector<Item> _items;
    Item _selected;
    void VisitFields(engine::FieldVisitor& v) {
        v("_items", _items);
        v("_selected", _selected);
    }
};

const std::filesystem::path& Directory() {
    static const std::filesystem::path directory = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        engine::Debug::SetPrintEnabled(false);
        return std::filesystem::path(pattern);
    }();
    return directory;
}

// Every key is tried as every type: the interesting inputs put a value of one type where another is expected.
template <class T>
void LoadEveryKey(const std::vector<std::string>& keys, const std::string& file) {
    for (const auto& key : keys) (void)engine::SaveFiles::Load<T>(key, T{}, file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::SaveFiles;
    // Each corrupt input is set aside under a name of its own: start from an empty directory.
    for (const auto& entry : std::filesystem::directory_iterator(Directory())) std::filesystem::remove_all(entry);
    SaveFiles::SetDirectory(Directory());  // also drops the cache, so the new bytes are parsed
    const std::string file = "\xD0\xA1urrenciesData.es3";
    {
        std::ofstream out(Directory() / file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        std::ofstream out(Directory() / "preferences.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    std::vector<std::string> keys = {"coins", "name", "items", "when", ""};
    if (SaveFiles::KeyExists("coins", file)) keys.push_back("coins");
    LoadEveryKey<int>(keys, file);
    LoadEveryKey<int64_t>(keys, file);
    LoadEveryKey<unsigned char>(keys, file);
    LoadEveryKey<bool>(keys, file);
    LoadEveryKey<float>(keys, file);
    LoadEveryKey<double>(keys, file);
    LoadEveryKey<std::string>(keys, file);
    LoadEveryKey<Kind>(keys, file);
    LoadEveryKey<engine::DateTime>(keys, file);
    LoadEveryKey<Item>(keys, file);
    LoadEveryKey<Inventory>(keys, file);
    LoadEveryKey<std::vector<int>>(keys, file);
    LoadEveryKey<std::vector<bool>>(keys, file);
    LoadEveryKey<std::vector<engine::DateTime>>(keys, file);
    LoadEveryKey<std::map<std::string, Item>>(keys, file);
    LoadEveryKey<std::map<std::string, int>>(keys, file);
    for (const auto& key : keys) (void)SaveFiles::LoadEntries<Item>(key, file);
    for (const auto& key : keys) (void)engine::Preferences::GetInt(key, 0);
    return 0;
}
