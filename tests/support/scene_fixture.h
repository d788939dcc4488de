#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/content_files.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/device/data_directory.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/frame.h"
#include "engine/scene/world.h"

namespace testing_support {

// A clean world over a scratch content folder; Frame() runs whole frames of the engine. What the test saves goes to
// a data folder inside that scratch folder, never to the player's, so that tests running side by side do not replace
// each other's files.
class SceneTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::frame::ResetProcessState();
    engine::RegisterEngineTypes();
    contentDir_ =
        std::filesystem::temp_directory_path() / ("tilebasket-test-" + std::to_string(::getpid()) + "-" +
                                                  testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(contentDir_);
    std::filesystem::create_directories(contentDir_);
    engine::content::SetRoots({contentDir_});
    engine::SetDataDirectory(contentDir_ / "data");
  }
  void TearDown() override {
    engine::frame::ResetProcessState();
    engine::SetDataDirectory({});
    std::filesystem::remove_all(contentDir_);
  }

  void WriteContent(const std::string& relativePath, const std::string& text) {
    std::filesystem::path path = contentDir_ / relativePath;
    std::filesystem::create_directories(path.parent_path());
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }

  // Frames of the real frame loop on a 60 Hz virtual clock.
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) engine::frame::Run(1.0 / 60.0);
  }

  std::filesystem::path contentDir_;
};

}  // namespace testing_support
