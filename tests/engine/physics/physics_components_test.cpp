#include <gtest/gtest.h>

#include "engine/physics/components/collider.h"
#include "engine/physics/components/physics_scene.h"
#include "engine/physics/components/rigidbody.h"
#include "engine/scene/scene_loader.h"
#include "scene_fixture.h"

namespace {

using engine::PhysicsScene;
using engine::SceneObject;

class PhysicsComponents : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    WriteContent("scenes/drop.json", R"({"objects": [
      {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
      {"name": "Crate", "position": [0, 3, 0],
       "components": [{"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "Rigidbody", "mass": 2}]}
    ]})");
    ASSERT_TRUE(engine::scene::LoadScene("drop"));
    crate_ = engine::World::Get().FindObject("Crate");
  }
  SceneObject* crate_ = nullptr;
};

TEST_F(PhysicsComponents, BodiesCarryTheirObjectsAndCodeMovesTeleport) {
  Frame(240);
  EXPECT_NEAR(crate_->Position().y, 0.5f, 0.05f);
  EXPECT_TRUE(crate_->GetComponent<engine::Rigidbody>()->IsSleeping());

  crate_->SetPosition({5, 2, 0});
  Frame();
  EXPECT_NEAR(crate_->Position().x, 5.f, 1e-3f);
  EXPECT_LT(crate_->Position().y, 2.f);
}

TEST_F(PhysicsComponents, CastsFindTheColliderAndSkipSwitchedOffOnes) {
  Frame(240);
  auto hit = PhysicsScene::SphereCast({0, 10, 0}, {0, -1, 0}, 100, 0.1f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&engine::ColliderOfHit(hit->userValue)->Owner(), crate_);

  crate_->GetComponent<engine::Collider>()->SetEnabled(false);
  crate_->GetComponent<engine::Rigidbody>()->SetKinematic(true);
  hit = PhysicsScene::SphereCast({0, 10, 0}, {0, -1, 0}, 100, 0.1f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(engine::ColliderOfHit(hit->userValue)->Owner().Name(), "Floor");
  EXPECT_FALSE(PhysicsScene::SphereCast({0, 10, 0}, {0, -1, 0}, 100, 0.1f, engine::CastTargets::Moving));

  crate_->GetComponent<engine::Collider>()->SetEnabled(true);
  crate_->SetActive(false);
  EXPECT_FALSE(crate_->GetComponent<engine::Collider>()->Body());
  crate_->SetActive(true);
  EXPECT_TRUE(crate_->GetComponent<engine::Collider>()->Body());
}

}  // namespace
