#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/storage/SaveFiles.h"
#include "support/EngineTest.h"

namespace game::testing {

// A fresh engine whose save files live in a directory of their own, removed after the test.
class SaveDirectoryTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static int counter = 0;
        directory_ = std::filesystem::temp_directory_path() /
                     ("game-statistics-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        UseEmptyDirectory();
    }
    // A fresh engine and an empty save directory (engine::Reset() points the save files back at the default one).
    void ResetEngine() {
        engine::Reset();
        UseEmptyDirectory();
    }
    void UseEmptyDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
        engine::SaveFiles::SetDirectory(directory_);
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

private:
    std::filesystem::path directory_;
};

}  // namespace game::testing
