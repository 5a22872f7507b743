// The save files against a disk that misbehaves: something that is not a save where one is expected, files that
// exist but cannot be read, writes that fail, and names planted where the store writes.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "StorageFixture.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/StorageSystemCalls.h"

namespace storage_test {
namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;
using engine::LogType;
using engine::Preferences;
using engine::SaveFiles;
using engine::StorageSystemCalls;

StorageSystemCalls& Calls() {
    return StorageSystemCalls::Instance();
}

// Opens of this path fail with `error`; other paths open as usual. engine::Reset() (after the test) restores it.
void FailOpenOf(const fs::path& path, int error) {
    Calls().open = [real = StorageSystemCalls::Real().open, path = path.string(), error](const char* p, int flags,
                                                                                         mode_t mode) {
        if (p != path) return real(p, flags, mode);
        errno = error;
        return -1;
    };
}

template <class Result, class... Args>
std::function<Result(Args...)> Failing(int error) {
    return [error](Args...) -> Result {
        errno = error;
        return -1;
    };
}

// A test that blocks on a FIFO would hang instead of failing: after a while this keeps opening the FIFO's other end,
// which lets each blocked reader go on, and records that it had to.
class FifoWatchdog {
public:
    explicit FifoWatchdog(fs::path fifo)
        : thread_([this, fifo = std::move(fifo)] {
              const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
              for (; !done_; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
                  struct stat info {};
                  if (std::chrono::steady_clock::now() < deadline || ::lstat(fifo.c_str(), &info) != 0 ||
                      !S_ISFIFO(info.st_mode))
                      continue;
                  int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);  // succeeds only while a reader waits
                  if (fd < 0) continue;
                  blocked_ = true;
                  ::close(fd);
              }
          }) {}
    ~FifoWatchdog() {
        done_ = true;
        thread_.join();
    }
    bool blocked() const { return blocked_; }

private:
    std::atomic<bool> done_{false};
    std::atomic<bool> blocked_{false};
    std::thread thread_;
};

class SaveFilesDiskFaults : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        ExpectErrors();
    }
    std::vector<std::string> TemporaryFiles() const {
        std::vector<std::string> names;
        for (const auto& name : FilesIn(dataDir()))
            if (name.size() > 4 && name.substr(name.size() - 4) == ".tmp") names.push_back(name);
        return names;
    }
};

// --- A file that exists but cannot be read -----------------------------------------------------------------------

// The operations of one store on the key "coins".
struct StoreUnderTest {
    std::string file;
    std::function<int()> load;  // -1 when absent
    std::function<bool()> has;
    std::function<void()> save;  // saves 9
    std::function<void()> erase;
};

struct UnreadableCase {
    const char* what;
    std::function<void(const fs::path&)> make;
    // True while what `make` put there is as it was.
    std::function<bool(const fs::path&)> intact;
    // Takes the fault away (the file is then written whole by the test).
    std::function<void(const fs::path&)> mend;
};

TEST_F(SaveFilesDiskFaults, AFileThatCannotBeReadReadsAsDefaultsAndIsNeverWritten) {
    const std::string valid = R"({"coins": 3})";
    auto restoreCalls = [](const fs::path&) { Calls() = StorageSystemCalls::Real(); };
    auto removeIt = [](const fs::path& path) { fs::remove_all(path); };
    auto holds = [this](std::string bytes) {
        return [this, bytes](const fs::path& path) { return ReadRaw(path.filename().string()) == bytes; };
    };
    const std::vector<UnreadableCase> cases = {
        {"a directory in its place",
         [](const fs::path& path) {
             fs::create_directory(path);
             std::ofstream(path / "inner") << "kept";
         },
         [](const fs::path& path) { return fs::is_directory(path) && fs::exists(path / "inner"); }, removeIt},
        {"a FIFO", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << std::strerror(errno); },
         [](const fs::path& path) { return fs::is_fifo(fs::symlink_status(path)); }, removeIt},
        {"a sparse 1 TiB file",
         [](const fs::path& path) {
             int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0644);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(::ftruncate(fd, off_t{1} << 40), 0) << std::strerror(errno);
             ::close(fd);
         },
         [](const fs::path& path) { return fs::file_size(path) == uintmax_t{1} << 40; }, removeIt},
        {"a read that fails",
         [&](const fs::path& path) {
             WriteRaw(path.filename().string(), valid);
             Calls().read = Failing<ssize_t, int, void*, size_t>(EIO);
         },
         holds(valid), restoreCalls},
        {"a file that grows past the limit while it is read",
         [&](const fs::path& path) {
             WriteRaw(path.filename().string(), valid);
             Calls().read = [](int, void* buffer, size_t size) -> ssize_t {
                 std::memset(buffer, ' ', size);
                 return static_cast<ssize_t>(size);
             };
         },
         holds(valid), restoreCalls},
        {"too many open files",
         [&](const fs::path& path) {
             WriteRaw(path.filename().string(), valid);
             FailOpenOf(path, EMFILE);
         },
         holds(valid), restoreCalls},
        {"a corrupt file that cannot be moved aside",
         [&](const fs::path& path) {
             WriteRaw(path.filename().string(), "{");
             Calls().renameNoReplace = Failing<int, const char*, const char*>(EROFS);
         },
         holds("{"), restoreCalls},
    };
    const std::vector<StoreUnderTest> stores = {
        {"GameData.es3", [] { return SaveFiles::Load("coins", -1); }, [] { return SaveFiles::KeyExists("coins"); },
         [] { SaveFiles::Save("coins", 9); }, [] { SaveFiles::DeleteKey("coins"); }},
        {"preferences.json", [] { return Preferences::GetInt("coins", -1); },
         [] { return Preferences::HasKey("coins"); }, [] { Preferences::SetInt("coins", 9); },
         [] { Preferences::DeleteKey("coins"); }},
    };
    for (const StoreUnderTest& store : stores) {
        for (const UnreadableCase& c : cases) {
            SCOPED_TRACE(store.file + ", " + c.what);
            SaveFiles::ClearCache();
            log.Clear();
            const fs::path path = PathOf(store.file);
            c.make(path);
            {
                FifoWatchdog watchdog(path);
                EXPECT_EQ(store.load(), -1);
                EXPECT_FALSE(store.has());
                store.save();
                store.erase();
                EXPECT_FALSE(watchdog.blocked()) << "an access waited on the FIFO";
            }
            EXPECT_TRUE(c.intact(path)) << "the file was replaced";
            EXPECT_EQ(log.Count(LogType::Error, "cannot read \"" + store.file + "\""), 1u) << "reported once";
            EXPECT_EQ(log.Count(LogType::Error, "refused to write \"" + store.file + "\""), 2u);
            EXPECT_EQ(FilesIn(dataDir()), std::vector<std::string>{store.file}) << "nothing set aside or left over";

            // Each access tries again, so once the file can be read it is used and written as usual.
            c.mend(path);
            WriteRaw(store.file, valid);
            EXPECT_EQ(store.load(), 3);
            store.save();
            EXPECT_EQ(ReadJson(store.file), nlohmann::json({{"coins", 9}}));
            fs::remove(path);
        }
    }
}

TEST_F(SaveFilesDiskFaults, AFileTooLargeToReadBackIsNotWritten) {
    SaveFiles::Save("coins", 1);
    EXPECT_FALSE(SaveFiles::Save("big", std::string(AtomicFile::MaxSize, 'x')));
    EXPECT_EQ(log.Count(LogType::Error, "would be larger than 64 MiB"), 1u);
    EXPECT_FALSE(SaveFiles::KeyExists("big"));
    EXPECT_EQ(ReadJson("GameData.es3"), nlohmann::json({{"coins", 1}}));
}

// --- Writes --------------------------------------------------------------------------------------------------------

TEST_F(SaveFilesDiskFaults, ANamePlantedAtTheTemporaryFileIsNeitherFollowedNorTaken) {
    const fs::path outside = root() / "outside.txt";
    const fs::path nowhere = root() / "nowhere";
    const fs::path taken = AtomicFile::TemporaryPathFor(PathOf("GameData.es3"));
    const fs::path olderBuilds = PathOf("GameData.es3.tmp");
    struct Case {
        const char* what;
        fs::path at;
        std::function<void()> plant;
        std::function<bool()> intact;
    };
    auto linkTo = [](const fs::path& target, const fs::path& at) { return [=] { fs::create_symlink(target, at); }; };
    auto linkIntact = [&](const fs::path& target, const fs::path& at) {
        return [=] { return fs::is_symlink(at) && fs::read_symlink(at) == target && !fs::exists(nowhere); };
    };
    const std::vector<Case> cases = {
        {"a link to a file outside, at the name this process writes", taken, linkTo(outside, taken),
         linkIntact(outside, taken)},
        {"a link to nowhere, at the name this process writes", taken, linkTo(nowhere, taken),
         linkIntact(nowhere, taken)},
        {"a link at the name older builds wrote", olderBuilds, linkTo(outside, olderBuilds),
         linkIntact(outside, olderBuilds)},
        {"another writer's temporary file", taken, [&] { WriteRaw(taken.filename(), R"({"coins": 1)"); },
         [&] { return ReadRaw(taken.filename()) == R"({"coins": 1)"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(outside, std::ios::trunc) << "not a save";
        c.plant();
        EXPECT_TRUE(SaveFiles::Save("coins", 5));
        EXPECT_FALSE(fs::is_symlink(PathOf("GameData.es3")));
        EXPECT_EQ(ReadJson("GameData.es3"), nlohmann::json({{"coins", 5}}));
        EXPECT_TRUE(c.intact()) << "the planted name was used";
        std::ifstream in(outside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a save");
        EXPECT_EQ(FilesIn(dataDir()), (std::vector<std::string>{"GameData.es3", c.at.filename()}));
        fs::remove(c.at);
    }
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

TEST_F(SaveFilesDiskFaults, AFailedWriteNamesWhatFailedAndKeepsTheValueInMemory) {
    const fs::path tmp = AtomicFile::TemporaryPathFor(PathOf("GameData.es3"));
    const fs::path blocker = PathOf("blocker");
    struct Case {
        const char* what;
        std::function<void()> fault;
        std::string named;
    };
    const std::vector<Case> cases = {
        {"a write that fails", [] { Calls().write = Failing<ssize_t, int, const void*, size_t>(ENOSPC); },
         "cannot write \"" + tmp.string() + "\": " + std::strerror(ENOSPC)},
        {"a flush that fails", [] { Calls().fsync = Failing<int, int>(EIO); },
         "cannot flush \"" + tmp.string() + "\": " + std::strerror(EIO)},
        {"a file where the data directory should be", [&] { SaveFiles::SetDirectory(blocker); },
         "\"" + blocker.string() + "\" is not a directory"},
        {"a file where a parent of the data directory should be",
         [&] { SaveFiles::SetDirectory(blocker / "saves" / "player"); },
         "\"" + blocker.string() + "\" is not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveFiles::SetDirectory(dataDir());
        Calls() = StorageSystemCalls::Real();
        WriteRaw("blocker", "a file");
        log.Clear();
        c.fault();
        EXPECT_FALSE(SaveFiles::Save("coins", 5));
        EXPECT_EQ(log.Count(LogType::Error, "SaveFiles: cannot write \"GameData.es3\" (" + c.named + ")"), 1u)
            << (log.entries().empty() ? "" : log.entries()[0].message);
        EXPECT_EQ(SaveFiles::Load("coins", 0), 5);
        EXPECT_TRUE(TemporaryFiles().empty());
    }
}

TEST_F(SaveFilesDiskFaults, NewDataDirectoriesAreFlushedIntoTheirParents) {
    std::map<int, std::string> directories;  // open descriptor to path
    std::vector<std::string> flushed;
    Calls().open = [&, real = Calls().open](const char* path, int flags, mode_t mode) {
        int fd = real(path, flags, mode);
        if (fd >= 0 && (flags & O_DIRECTORY))
            directories[fd] = path;
        else
            directories.erase(fd);
        return fd;
    };
    Calls().fsync = [&, real = Calls().fsync](int fd) {
        if (auto it = directories.find(fd); it != directories.end()) flushed.push_back(it->second);
        return real(fd);
    };
    const fs::path saves = root() / "nested" / "saves";
    SaveFiles::SetDirectory(saves);
    EXPECT_TRUE(SaveFiles::Save("coins", 1));
    EXPECT_EQ(flushed, (std::vector<std::string>{root().string(), (root() / "nested").string(), saves.string()}));
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

// --- Deleting everything ---------------------------------------------------------------------------------------------

TEST_F(SaveFilesDiskFaults, DeleteAllForgetsAValueWhoseWriteFailed) {
    SaveFiles::Save("idle", 1, "IdleData.es3");
    Calls().write = Failing<ssize_t, int, const void*, size_t>(ENOSPC);
    EXPECT_FALSE(SaveFiles::Save("coins", 5));
    EXPECT_EQ(SaveFiles::Load("coins", -1), 5) << "kept in memory for the next save";
    Calls() = StorageSystemCalls::Real();

    SaveFiles::DeleteAll();
    EXPECT_EQ(SaveFiles::Load("coins", -1), -1);
    EXPECT_FALSE(SaveFiles::KeyExists("idle", "IdleData.es3"));
    EXPECT_TRUE(FilesIn(dataDir()).empty());
}

TEST_F(SaveFilesDiskFaults, DeleteAllOfADataDirectoryItCannotListIsAnError) {
    SaveFiles::SetDirectory(root() / "never made");
    SaveFiles::DeleteAll();
    EXPECT_EQ(log.Count(LogType::Error), 0u) << "no directory is no files";

    WriteRaw("blocker", "a file");
    SaveFiles::SetDirectory(PathOf("blocker"));
    SaveFiles::Save("coins", 5);
    log.Clear();
    SaveFiles::DeleteAll();
    EXPECT_EQ(log.Count(LogType::Error, "SaveFiles: cannot list \"" + PathOf("blocker").string() + "\""), 1u);
    EXPECT_EQ(SaveFiles::Load("coins", -1), -1);
    EXPECT_EQ(ReadRaw("blocker"), "a file");
}

}  // namespace
}  // namespace storage_test
