#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include <unistd.h>

namespace test {

namespace {

// Room for the random suffix within a file name's 255 bytes.
constexpr size_t kMaxName = 200;

// Test names of parameterised suites hold '/', and others may hold what a file name should not.
std::string FileNameSafe(std::string text) {
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return text;
}

}  // namespace

TempDirectory::TempDirectory(std::string_view prefix) {
    std::string name = std::string(prefix) + "-" + std::to_string(::getpid());
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        name += "-" + FileNameSafe(std::string(info->test_suite_name()) + "-" + info->name());
    if (name.size() > kMaxName) name.resize(kMaxName);
    // mkdtemp's suffix keeps two directories of one test (or a leftover of an earlier run) apart.
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw std::filesystem::filesystem_error("can't create a temporary directory", pattern,
                                                std::error_code(errno, std::generic_category()));
    path_ = pattern;
}

TempDirectory::~TempDirectory() { Remove(); }

void TempDirectory::Remove() const {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace test
