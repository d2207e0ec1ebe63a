#pragma once
// A headless engine whose persistent data folder is a temporary one, with no singleton left over.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/HeadlessHost.h"
#include "engine/platform/Paths.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "support/TempDir.h"

namespace FrameworkTest {

class RunLogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Game::SingletonRegistry::ResetAllForTests();
        Engine::Paths::SetPersistentDataPath(data.str());
    }
    void TearDown() override {
        host.reset();
        Game::SingletonRegistry::ResetAllForTests();
        Engine::Paths::SetPersistentDataPath("");
    }

    TestSupport::TempDir data;
    std::unique_ptr<Engine::HeadlessHost> host = std::make_unique<Engine::HeadlessHost>();
};

}  // namespace FrameworkTest
