/*
 * Runs the sample scene from the real content and checks that its pour of tiles is repeatable,
 * stays within bounds and comes to rest. PourAndSettle resets, seeds, loads and runs the scene,
 * then returns the tile positions, so two pours can be compared directly. The settled pile is then
 * used to check that the pointer highlights a tile.
 */
#include <gtest/gtest.h>

#include "engine/assets/content_files.h"
#include "engine/behaviours/pointer_highlight.h"
#include "engine/behaviours/spawner.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/core/random.h"
#include "engine/physics/components/rigidbody.h"
#include "engine/runtime/shared_content.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene_render/scene_camera.h"
#include "scene_fixture.h"

namespace {

using engine::SceneObject;
using engine::World;

// The sample scene of the real content: a pour of 150 tiles into the basket.
class SamplePour : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // These paths are relative, so the test depends on the directory it is run from.
    engine::content::SetRoots({"content", "built"});
    engine::LoadSharedContent();
  }

  std::vector<glm::vec3> PourAndSettle(std::uint64_t seed) {
    // The order matters: types and shared content are set up again after the reset, and the seed
    // is set before the scene loads so that draws made while loading come from it too.
    engine::frame::ResetProcessState();
    engine::RegisterEngineTypes();
    engine::LoadSharedContent();
    engine::random::Seed(seed);
    // An ASSERT would not compile here, because it returns without a value and this function
    // returns one.
    EXPECT_TRUE(engine::scene::LoadScene("sample"));
    Frame(12 * 60);
    return Positions();
  }

  static std::vector<glm::vec3> Positions() {
    std::vector<glm::vec3> positions;
    for (const auto& tile : World::Get().FindObject("Pile")->Children()) positions.push_back(tile->Position());
    return positions;
  }
};

TEST_F(SamplePour, OneSeedGivesOnePileThatStaysInTheBasketAndStill) {
  std::vector<glm::vec3> first = PourAndSettle(5);
  ASSERT_EQ(first.size(), 150u);
  for (const glm::vec3& p : first) {
    EXPECT_LT(std::abs(p.x), 3.4f);
    EXPECT_LT(std::abs(p.z), 3.9f);
    EXPECT_GT(p.y, 0.f);
    EXPECT_LT(p.y, 2.5f);
  }
  for (const auto& tile : World::Get().FindObject("Pile")->Children()) {
    EXPECT_TRUE(tile->GetComponent<engine::Rigidbody>()->IsSleeping()) << tile->Name();
  }
  Frame(120);
  // The comparison is exact, without a tolerance: resting tiles may not creep at all, and a second
  // pour from the same seed must match to the last bit.
  EXPECT_EQ(Positions(), first);
  EXPECT_EQ(PourAndSettle(5), first);

  // The pointer over the tile nearest the camera, close to the basket's near wall, outlines a tile.
  const SceneObject* nearest = nullptr;
  for (const auto& tile : World::Get().FindObject("Pile")->Children()) {
    if (!nearest || tile->Position().z < nearest->Position().z) nearest = tile.get();
  }
  glm::vec2 screen = engine::CanvasSystem::Get().ScreenSize();
  glm::vec3 point = engine::SceneCamera::Main()->WorldToScreenPoint(screen, nearest->Position());
  engine::CanvasSystem::Get().Input().PointerMove(glm::vec2(point));
  Frame(2);
  auto* highlight = World::Get().FindObject("Pile")->GetComponent<engine::PointerHighlight>();
  ASSERT_TRUE(highlight->Highlighted());
  // The highlighted tile need not be the nearest one, as another may cover its centre on screen;
  // one up to 1.5 further along z is accepted.
  EXPECT_LT(highlight->Highlighted()->Position().z, nearest->Position().z + 1.5f);
  // This loads the scene anew, so nearest and highlight belong to the earlier one and must not be
  // used after it.
  EXPECT_NE(PourAndSettle(6), first);
}

}  // namespace
