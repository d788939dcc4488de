/*
 * Checks how atlas index files become sprites that can be looked up by name. Each test writes an
 * index, then calls LoadSharedContent, which has to come before any lookup. A sound index is
 * checked through the sprite data, a faulty one through the text of its LoadError.
 */
#include "engine/assets/sprite_atlases.h"

#include <gtest/gtest.h>

#include "engine/canvas/sprite_info.h"
#include "engine/runtime/shared_content.h"
#include "logged_errors.h"
#include "scene_fixture.h"

namespace {

class SpriteAtlases : public testing_support::SceneTest {};

TEST_F(SpriteAtlases, SpritesAreFoundByNameWithOrWithoutTheirAtlas) {
  WriteContent("atlases/ui.json", R"({"image": "ui.png", "width": 256, "height": 128, "density": 2,
    "sprites": {"button": {"rect": [0, 64, 128, 64], "size": [64, 32], "pivot": [0.5, 0.5],
                           "border": {"left": 10, "bottom": 12, "right": 10, "top": 8}},
                "star": {"rect": [128, 0, 32, 32], "size": [16, 16], "pivot": [0.5, 0.5]}}})");
  engine::LoadSharedContent();
  const engine::AtlasSprite* button = engine::sprites::Find("ui/button");
  ASSERT_TRUE(button);
  // Both names lead to the same record, not to equal copies.
  EXPECT_EQ(button, engine::sprites::Find("button"));
  // The image name in the index is taken relative to the index file's own folder.
  EXPECT_EQ(engine::sprites::Atlases()[0].imagePath, "atlases/ui.png");
  // Left, top, right and bottom edges as fractions of the atlas: 0/256, 64/128, 128/256 and
  // 128/128.
  EXPECT_EQ(engine::sprites::UvRect(*button), glm::vec4(0, 0.5f, 0.5f, 1));
  // The order is left, bottom, right, top.
  EXPECT_EQ(engine::FindSpriteInfo("button")->border, glm::vec4(10, 12, 10, 8));
  EXPECT_FALSE(engine::FindSpriteInfo("missing"));
}

TEST_F(SpriteAtlases, ABrokenIndexNamesTheFileAndPlace) {
  WriteContent("atlases/ui.json", R"({"image": "ui.png", "width": 256, "height": 128, "density": 1,
    "sprites": {"button": {"rect": [0, 64, 128], "size": [64, 32]}}})");
  try {
    engine::LoadSharedContent();
    // Reached when the faulty index loads without an error.
    ADD_FAILURE();
  } catch (const engine::LoadError& error) {
    EXPECT_STREQ(error.what(), "atlases/ui.json: /sprites/button/rect: expected an array of 4 numbers");
  }
}

}  // namespace
