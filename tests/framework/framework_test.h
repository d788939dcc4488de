#pragma once

#include <filesystem>

#include "engine/assets/content_files.h"
#include "framework/framework_types.h"
#include "scene_fixture.h"

namespace testing_support {

// The small real content set of what the game itself never shows (items, shops, achievements, online rewards, the
// season pass, tracks, layers); it lies over the shipped content in tests and in the gallery.
inline std::filesystem::path TestContentSet() { return std::filesystem::path(TESTS_SOURCE_DIR) / "content_set"; }
inline std::filesystem::path ShippedContent() { return std::filesystem::current_path() / "content"; }

// A clean world with the framework's classes registered; a test's own content lies over the test content set,
// which lies over the shipped content.
class FrameworkTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    orvix::RegisterFrameworkTypes();
    engine::content::SetRoots({contentDir_, TestContentSet(), ShippedContent()});
  }
};

}  // namespace testing_support
