#include <gtest/gtest.h>

#include "engine/assets/content_files.h"
#include "engine/locale/localization.h"
#include "engine/runtime/shared_content.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "scene_fixture.h"

namespace {

// Names of meshes, templates and pictures in content are checked against what the game ships. (That every shipped
// scene and template loads, with every layer's classes, is checked by the app's tests.)
class ShippedContent : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::content::SetRoots({"content", "built"});
    engine::LoadSharedContent();
    engine::Localization::Get().Load();
  }
};

TEST_F(ShippedContent, NamesOfMeshesTemplatesAndPicturesAreCheckedAtLoad) {
  struct Case {
    const char* component;
    const char* message;
  };
  for (Case c :
       {Case{R"({"type": "MeshRenderer", "mesh": "cube"})", "/mesh: there is no built-in mesh \"cube\""},
        Case{R"({"type": "MeshRenderer", "frontPicture": "tile_unicorn_cake"})",
             "/frontPicture: unknown sprite \"tile_unicorn_cake\""},
        Case{R"({"type": "Spawner", "template": "sample/tiel"})", "/template: no template \"sample/tiel\""},
        Case{R"({"type": "Spawner", "pictures": ["tile_fox", "tile_wolf"]})", "/pictures/1: unknown sprite"}}) {
    engine::Value entry = engine::ParseJson(std::string(R"({"components": [)") + c.component + "]}");
    try {
      engine::scene::BuildObject(entry, "check.json");
      ADD_FAILURE() << c.component;
    } catch (const engine::LoadError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
