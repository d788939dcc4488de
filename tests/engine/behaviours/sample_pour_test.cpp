#include <gtest/gtest.h>

#include "engine/assets/content_files.h"
#include "engine/behaviours/pointer_highlight.h"
#include "engine/behaviours/spawner.h"
#include "engine/core/random.h"
#include "engine/physics/components/rigidbody.h"
#include "engine/runtime/shared_content.h"
#include "engine/scene/scene_loader.h"
#include "scene_fixture.h"

namespace {

using engine::SceneObject;
using engine::World;

// The sample scene of the real content: a pour of 150 tiles into the basket.
class SamplePour : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::content::SetRoots({"content", "built"});
    engine::LoadSharedContent();
  }

  std::vector<glm::vec3> PourAndSettle(std::uint64_t seed) {
    engine::frame::ResetProcessState();
    engine::RegisterEngineTypes();
    engine::LoadSharedContent();
    engine::random::Seed(seed);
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
  EXPECT_EQ(Positions(), first);
  EXPECT_EQ(PourAndSettle(5), first);
  EXPECT_NE(PourAndSettle(6), first);
}

}  // namespace
