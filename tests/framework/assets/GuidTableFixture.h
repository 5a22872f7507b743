#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "platform/content/FileResources.h"
#include "support/EngineTest.h"

namespace game::testing {

// A fresh engine whose resources are files of a content folder of its own (a "guids" table and Resources/), removed
// after the test.
class GuidTableFixture : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static int counter = 0;
        directory_ = std::filesystem::temp_directory_path() /
                     ("game-guids-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
        std::filesystem::create_directories(directory_ / "Resources");
        auto files = std::make_unique<engine::FileResources>(directory_);
        files_ = files.get();
        Engine().SetResources(std::move(files));
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    void WriteTable(std::string_view text) { Write(directory_ / "guids", text); }
    // path inside Resources/, with its extension.
    void WriteResource(const std::string& path, std::string_view text) {
        std::filesystem::path file = directory_ / "Resources" / path;
        std::filesystem::create_directories(file.parent_path());
        Write(file, text);
    }

    const std::filesystem::path& directory() const { return directory_; }
    engine::FileResources& files() { return *files_; }

private:
    static void Write(const std::filesystem::path& file, std::string_view text) {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }

    std::filesystem::path directory_;
    engine::FileResources* files_ = nullptr;
};

}  // namespace game::testing
