#pragma once

#include "platform/storage/SaveFiles.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

namespace game::testing {

// A fresh engine whose save files live in a directory of their own, removed after the test.
class SaveDirectoryTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseEmptyDirectory();
    }
    // A fresh engine and an empty save directory (engine::Reset() points the save files back at the default one).
    void ResetEngine() {
        engine::Reset();
        UseEmptyDirectory();
    }
    void UseEmptyDirectory() {
        directory_.Remove();
        engine::SaveFiles::SetDirectory(directory_.path());
    }

private:
    test::TempDirectory directory_{"game-statistics"};
};

}  // namespace game::testing
