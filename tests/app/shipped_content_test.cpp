#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/gallery/gallery_types.h"
#include "engine/assets/content_files.h"
#include "engine/locale/localization.h"
#include "engine/runtime/shared_content.h"
#include "engine/scene/scene_loader.h"
#include "framework/framework_types.h"
#include "game/game_types.h"
#include "scene_fixture.h"

namespace {

// Every scene and template loads without a fault, sprites, terms and references included: the game's own, and the
// gallery's over them. Every class of every layer is registered, as in the game.
class ShippedContent : public testing_support::SceneTest {
 protected:
  void Use(std::vector<std::filesystem::path> roots) {
    orvix::RegisterFrameworkTypes();
    game::RegisterGameTypes();
    app::RegisterGalleryTypes();
    engine::content::SetRoots(std::move(roots));
    engine::LoadSharedContent();
    engine::Localization::Get().Load();
  }

  static std::vector<std::string> NamesBelow(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (!std::filesystem::exists(folder)) return names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (entry.path().extension() != ".json") continue;
      names.push_back(std::filesystem::relative(entry.path(), folder).replace_extension().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  static void ExpectAllLoad(const std::filesystem::path& top) {
    for (const std::string& name : NamesBelow(top / "templates")) {
      EXPECT_NO_THROW(engine::scene::BuildTemplate(name)) << name;
    }
    for (const std::string& name : NamesBelow(top / "scenes")) {
      EXPECT_NO_THROW(engine::scene::BuildScene(name)) << name;
    }
  }
};

TEST_F(ShippedContent, EveryTemplateAndSceneOfTheGameLoads) {
  Use({"content", "built"});
  ExpectAllLoad("content");
}

TEST_F(ShippedContent, EveryTemplateAndSceneOfTheGalleryLoadsOverTheGame) {
  Use({"content_set", "content", "built"});
  // The gallery's popups point into its scene, so they are built with it loaded, as they are when shown.
  ASSERT_TRUE(engine::scene::LoadScene("gallery"));
  ExpectAllLoad("content_set");
}

}  // namespace
