/*
 * Loads a scene with a fixed floor and a falling crate, then checks how the collider, rigidbody
 * and gravity components drive the shared physics world. Frame advances scene and physics
 * together, while several checks read the result of a call with no frame in between, which pins
 * down what takes effect at once.
 */
#include <gtest/gtest.h>

#include "engine/physics/components/collider.h"
#include "engine/physics/components/physics_gravity.h"
#include "engine/physics/components/physics_scene.h"
#include "engine/physics/components/rigidbody.h"
#include "engine/scene/scene_loader.h"
#include "scene_fixture.h"

namespace {

using engine::PhysicsScene;
using engine::SceneObject;

class PhysicsComponents : public testing_support::SceneTest {
 protected:
  // The floor is 1 high and centred at -0.5, so its top is at y 0 and the unit crate rests with
  // its centre at 0.5. A failed load ends SetUp, and gtest then skips the test body, so crate_ is
  // not used while null.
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
  // Owned by the World, not by the fixture.
  SceneObject* crate_ = nullptr;
};

TEST_F(PhysicsComponents, BodiesCarryTheirObjectsAndCodeMovesTeleport) {
  Frame(240);
  EXPECT_NEAR(crate_->Position().y, 0.5f, 0.05f);
  EXPECT_TRUE(crate_->GetComponent<engine::Rigidbody>()->IsSleeping());

  // The crate was asleep. Ending the next frame at x 5 and a little below 2 shows that the move
  // reached the body and woke it.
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
  // Without a collider nothing holds the crate up; being kinematic keeps it from falling.
  crate_->GetComponent<engine::Rigidbody>()->SetKinematic(true);
  hit = PhysicsScene::SphereCast({0, 10, 0}, {0, -1, 0}, 100, 0.1f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(engine::ColliderOfHit(hit->userValue)->Owner().Name(), "Floor");
  // The floor has no Rigidbody, so it does not count as moving, and the crate's collider is off:
  // nothing is left to hit.
  EXPECT_FALSE(PhysicsScene::SphereCast({0, 10, 0}, {0, -1, 0}, 100, 0.1f, engine::CastTargets::Moving));

  // Switched on again first, so that the missing body below is due to the inactive object alone.
  crate_->GetComponent<engine::Collider>()->SetEnabled(true);
  crate_->SetActive(false);
  EXPECT_FALSE(crate_->GetComponent<engine::Collider>()->Body());
  crate_->SetActive(true);
  EXPECT_TRUE(crate_->GetComponent<engine::Collider>()->Body());
}

TEST_F(PhysicsComponents, AForceActsByMassOverOneFixedStep) {
  Frame(240);
  auto* body = crate_->GetComponent<engine::Rigidbody>();
  engine::PhysicsScene::World().SetGravity({0, 0, 0});
  body->SetVelocity({0, 0, 0});
  body->AddForce({2 * 60, 0, 0});  // mass 2: one step of it adds 1 unit a second
  // Force 120 on mass 2 for 1/60 second gives 1; it shows in the velocity without a frame being
  // run.
  EXPECT_NEAR(body->Velocity().x, 1.f, 1e-4f);
  body->AddTorque({0, 5, 0});  // a unit cube of mass 2 has an inertia of 1/3 about y
  EXPECT_NEAR(body->AngularVelocity().y, 5.f * 3.f / 60.f, 1e-3f);
}

TEST_F(PhysicsComponents, AnObjectFollowsItsBodyOnlyWhileItHasARigidbody) {
  auto* collider = crate_->GetComponent<engine::Collider>();
  // Ten frames leave the crate in mid-air, so its body still has speed when the Rigidbody goes.
  Frame(10);
  ASSERT_EQ(collider->AttachedRigidbody(), crate_->GetComponent<engine::Rigidbody>());
  ASSERT_LT(crate_->Position().y, 3.f);

  crate_->GetComponent<engine::Rigidbody>()->Destroy();
  Frame();
  EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
  const float left = crate_->Position().y;
  Frame(20);
  EXPECT_EQ(crate_->Position().y, left) << "the body falls on, the object no longer follows it";

  auto& again = crate_->AddComponent<engine::Rigidbody>();
  // The collider finds the new Rigidbody at once, before any frame.
  EXPECT_EQ(collider->AttachedRigidbody(), &again);
  Frame();
  // A single frame of falling from rest covers far less than 0.1, so the object has caught up with
  // the body that kept falling without it.
  EXPECT_LT(crate_->Position().y, left - 0.1f);
}

}  // namespace

TEST_F(PhysicsComponents, TheScenesGravityHoldsWhileEnabledAndTheWorldsOwnComesBack) {
  const glm::vec3 before = PhysicsScene::World().Gravity();
  SceneObject& settings = engine::World::Get().CreateObject("Settings");
  auto& gravity =
      settings.AddComponent<engine::PhysicsGravity>([](engine::PhysicsGravity& g) { g.gravity = {0, -20, 0}; });
  EXPECT_EQ(PhysicsScene::World().Gravity(), glm::vec3(0, -20, 0));
  // High enough that the fall of 0.5 * 20 * 0.5 * 0.5 = 2.5 units ends well above the floor.
  crate_->SetPosition({0, 10, 0});
  Frame(30);
  // Half a second of free fall under 20 units a second squared.
  EXPECT_NEAR(crate_->GetComponent<engine::Rigidbody>()->Velocity().y, -10.f, 0.5f);
  gravity.SetEnabled(false);
  EXPECT_EQ(PhysicsScene::World().Gravity(), before);
}
