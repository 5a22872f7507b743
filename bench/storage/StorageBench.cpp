// Save-file costs: the latency of one key's atomic write into a 10 KB file (the whole file is rewritten and flushed
// to the disk), against a read of a cached value, which must never reach the disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/storage/SaveFiles.h"

namespace {

class StorageDirectory {
public:
    StorageDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-storage-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
        engine::SaveFiles::SetDirectory(path_);
    }
    ~StorageDirectory() {
        engine::Reset();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    StorageDirectory(const StorageDirectory&) = delete;
    StorageDirectory& operator=(const StorageDirectory&) = delete;

private:
    std::filesystem::path path_;
};

// About 10 KB on disk: 100 keys of ~100 bytes each.
void FillTenKilobytes() {
    for (int i = 0; i < 100; ++i)
        engine::SaveFiles::Save("item" + std::to_string(i), std::string(80, static_cast<char>('a' + i % 26)));
}

void BM_SaveOneKey(benchmark::State& state) {
    StorageDirectory directory;
    FillTenKilobytes();
    int value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(engine::SaveFiles::Save("coins", ++value));
    state.counters["file_bytes"] = static_cast<double>(
        std::filesystem::file_size(engine::SaveFiles::directory() / engine::SaveFiles::DefaultFile));
}
BENCHMARK(BM_SaveOneKey)->Unit(benchmark::kMicrosecond);

void BM_LoadCachedKey(benchmark::State& state) {
    StorageDirectory directory;
    FillTenKilobytes();
    engine::SaveFiles::Save("coins", 42);
    for (auto _ : state) benchmark::DoNotOptimize(engine::SaveFiles::Load("coins", 0));
}
BENCHMARK(BM_LoadCachedKey);

}  // namespace
