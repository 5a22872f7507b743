#pragma once

#include <memory>
#include <string>

#include "platform/content/Resources.h"
#include "platform/storage/SaveFiles.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

namespace game::testing {

// A fresh engine with its save files in a directory of their own and in-memory resources. Restart() is what a new
// run sees: the engine reset and the save cache dropped, the files kept.
class MetaFixture : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        directory_.Remove();
        UseSaveDirectoryAndResources();
    }

    void Restart() {
        engine::Reset();
        engine::SaveFiles::ClearCache();
        UseSaveDirectoryAndResources();
    }

    // A first run again: no save files at all.
    void FreshStart() {
        Restart();
        directory_.Remove();
    }

    engine::MemoryResources& resources() { return *resources_; }

private:
    void UseSaveDirectoryAndResources() {
        engine::SaveFiles::SetDirectory(directory_.path());
        auto resources = std::make_unique<engine::MemoryResources>();
        resources_ = resources.get();
        Engine().SetResources(std::move(resources));
    }

    test::TempDirectory directory_{"game-meta"};
    engine::MemoryResources* resources_ = nullptr;
};

}  // namespace game::testing
