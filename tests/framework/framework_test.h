#pragma once

#include <filesystem>

#include "engine/assets/content_files.h"
#include "framework/framework_types.h"
#include "scene_fixture.h"

namespace testing_support {

// A clean world with the framework's classes registered; a test's own content lies over the shipped content.
class FrameworkTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    orvix::RegisterFrameworkTypes();
    engine::content::SetRoots({contentDir_, std::filesystem::current_path() / "content"});
  }
};

}  // namespace testing_support
