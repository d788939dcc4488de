#include <gtest/gtest.h>

#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/scene_render/scene_light.h"
#include "scene_fixture.h"

namespace {

class PileShadeTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    WriteContent("scenes/pile.json", R"({"objects": [
      {"name": "Sun", "components": [{"type": "SceneLight", "shadeBottom": 0, "shadeTop": 1}]},
      {"name": "Pile", "children": [
        {"name": "Low", "position": [0, 0.5, 0]}, {"name": "High", "position": [1, 2.5, 0]},
        {"name": "Flying", "position": [2, 30, 0]}]},
      {"name": "Shade", "components": [{"type": "PileShade", "light": "/Sun", "pile": "/Pile", "depth": 2,
                                         "ceiling": 10, "glideSeconds": 0.5}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("pile"));
    light_ = engine::World::Get().FindComponent<engine::SceneLight>();
    pile_ = engine::World::Get().FindObject("Pile");
  }
  engine::SceneLight* light_ = nullptr;
  engine::SceneObject* pile_ = nullptr;
};

TEST_F(PileShadeTest, TheShadeSitsUnderTheHighestTileThatRestsAndGlidesAfterIt) {
  Frame();
  // The flying tile is above the ceiling; the top of the highest resting one is in full light.
  EXPECT_NEAR(light_->shadeTop, 2.85f, 1e-4f);
  EXPECT_NEAR(light_->shadeBottom, 0.85f, 1e-4f);

  // Taking the high tile: the band glides down to the low one, not at once.
  pile_->Child(1).SetActive(false);
  Frame();
  EXPECT_GT(light_->shadeTop, 0.86f);
  EXPECT_LT(light_->shadeTop, 2.84f);
  Frame(180);
  EXPECT_NEAR(light_->shadeTop, 0.85f, 0.01f);

  // An empty pile keeps the lowest top.
  pile_->Child(0).SetActive(false);
  Frame(180);
  EXPECT_NEAR(light_->shadeTop, 0.7f, 1e-3f);
}

}  // namespace
