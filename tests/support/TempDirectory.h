#pragma once

#include <filesystem>
#include <string_view>

namespace test {

// An empty directory of the test's own under the system's temporary folder, named after the process and the running
// test so that parallel runs never share one; removed with all it holds when this goes.
class TempDirectory {
public:
    explicit TempDirectory(std::string_view prefix);
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Removes the directory and what it holds; it exists again only when something creates it.
    void Remove() const;

private:
    std::filesystem::path path_;
};

}  // namespace test
