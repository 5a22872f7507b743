#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/content/FileResources.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

namespace game::testing {

// A fresh engine whose resources are files of a content folder of its own (a "guids" table and Resources/), removed
// after the test.
class GuidTableFixture : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::create_directories(directory() / "Resources");
        auto files = std::make_unique<engine::FileResources>(directory());
        files_ = files.get();
        Engine().SetResources(std::move(files));
    }

    void WriteTable(std::string_view text) { Write(directory() / "guids", text); }
    // path inside Resources/, with its extension.
    void WriteResource(const std::string& path, std::string_view text) {
        std::filesystem::path file = directory() / "Resources" / path;
        std::filesystem::create_directories(file.parent_path());
        Write(file, text);
    }

    const std::filesystem::path& directory() const { return directory_.path(); }
    engine::FileResources& files() { return *files_; }

private:
    static void Write(const std::filesystem::path& file, std::string_view text) {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }

    test::TempDirectory directory_{"game-guids"};
    engine::FileResources* files_ = nullptr;
};

}  // namespace game::testing
