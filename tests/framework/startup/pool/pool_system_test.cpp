/*
 * Tests take instances of a template from PoolSystem, switch them off, return or destroy them, and
 * check which ones the pool hands out next. A request is served from the free instances first,
 * then from handed-out ones that were switched off, and only then by making five more. Pools are
 * keyed by the template's instance id, and their instances sit under a container named after the
 * template, such as "Coins" for "Coin". Destruction takes effect over a frame, so tests call
 * Frame() before counting what is left.
 */
#include "framework/startup/pool/pool_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "framework/framework_test.h"
#include "framework/startup/pool/rect_transform_pool.h"
#include "logged_errors.h"

namespace orvix {
namespace {

using engine::SceneObject;
using testing::HasSubstr;

class PoolSystemTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    coin_ = &engine::World::Get().CreateObject("Coin");
  }

  // The lookup throws when the template has no pool, so call this only after a first request has
  // made one. It must not be used after ReleasePool().
  Pool& PoolOfCoin() { return *PoolSystem::Ins()->pools.at(InstanceKey(coin_->Id())); }

  std::vector<SceneObject*> Require(int count) {
    std::vector<SceneObject*> instances;
    for (int i = 0; i < count; ++i) instances.push_back(PoolSystem::RequireObject(*coin_));
    return instances;
  }

  SceneObject* coin_ = nullptr;
};

TEST_F(PoolSystemTest, PoolsGrowByFiveWhenNothingIsFree) {
  SceneObject* first = PoolSystem::RequireObject(*coin_);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->ActiveSelf());
  // The first request makes five and hands out one, leaving four.
  EXPECT_EQ(PoolOfCoin().FreeCount(), 4);
  ASSERT_NE(first->Parent(), nullptr);
  EXPECT_EQ(first->Parent()->Name(), "Coins");
  EXPECT_EQ(first->Parent()->Parent(), &PoolSystem::Ins()->Owner());
  EXPECT_EQ(first->Position(), Pool::s_initPosition);
  for (const auto& instance : PoolOfCoin().FreeList()) EXPECT_FALSE(instance->ActiveSelf());

  // Four requests empty the free list and the fifth adds five more: 10 in all, with 5 - 1 = 4
  // free.
  Require(5);
  EXPECT_EQ(PoolOfCoin().AllList().size(), 10u);
  EXPECT_EQ(PoolOfCoin().FreeCount(), 4);
}

TEST_F(PoolSystemTest, SwitchedOffInstancesComeBackWhenNothingIsFree) {
  std::vector<SceneObject*> out = Require(5);
  out[3]->SetActive(false);
  out[1]->SetActive(false);
  out[1]->SetParent(nullptr);

  // The free list is empty, so the switched-off instances are taken back instead of growing the
  // pool. out[1] comes first although out[3] was switched off before it, and out[3] stays as the
  // one free instance.
  EXPECT_EQ(PoolSystem::RequireObject(*coin_), out[1]);
  EXPECT_EQ(out[1]->Parent()->Name(), "Coins");
  EXPECT_EQ(PoolOfCoin().AllList().size(), 5u);
  ASSERT_EQ(PoolOfCoin().FreeCount(), 1);
  EXPECT_EQ(PoolOfCoin().FreeList()[0].Get(), out[3]);
}

TEST_F(PoolSystemTest, DestroyedInstancesAreForgottenAtTheNextTakeBack) {
  std::vector<SceneObject*> out = Require(5);
  // The pool still lists this instance until a request has to take instances back. That request
  // reuses out[2] and drops the destroyed one, so 5 becomes 4 with no growth.
  out[0]->Destroy();
  Frame();
  out[2]->SetActive(false);
  EXPECT_EQ(PoolSystem::RequireObject(*coin_), out[2]);
  EXPECT_EQ(PoolOfCoin().AllList().size(), 4u);
}

TEST_F(PoolSystemTest, ReturningPutsAnInstanceBackAndAStrangerOnlyWarns) {
  SceneObject* instance = PoolSystem::RequireObject(*coin_);
  instance->SetParent(nullptr);
  PoolSystem::ReturnObject(*instance);
  EXPECT_FALSE(instance->ActiveSelf());
  EXPECT_EQ(instance->Parent()->Name(), "Coins");
  EXPECT_EQ(PoolOfCoin().FreeCount(), 5);

  // This instance is already back, so a second return only warns. The stranger then goes through
  // both overloads, and the one that names a template gives a different message.
  PoolSystem::ReturnObject(*instance);
  SceneObject& stranger = engine::World::Get().CreateObject("Stranger");
  PoolSystem::ReturnObject(stranger);
  PoolSystem::ReturnObject(stranger, stranger);
  auto warnings = testing_support::LoggedWarnings();
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_THAT(warnings[0], HasSubstr("PoolSystem: Coin"));
  EXPECT_THAT(warnings[1], HasSubstr("PoolSystem: Stranger"));
  EXPECT_THAT(warnings[2], HasSubstr("does not have pool"));
  EXPECT_TRUE(stranger.ActiveSelf());
}

TEST_F(PoolSystemTest, CleanupSparesHandedOutInstancesAndReleaseTakesAll) {
  // Five exist: three free, out[1] switched off but never returned, and out[0] in use. Cleanup
  // keeps only out[0], so a switched-off instance counts as unused.
  std::vector<SceneObject*> out = Require(2);
  out[1]->SetActive(false);
  PoolSystem::Cleanup();
  Frame();
  ASSERT_EQ(PoolOfCoin().AllList().size(), 1u);
  EXPECT_EQ(PoolOfCoin().AllList()[0].Get(), out[0]);
  EXPECT_EQ(PoolOfCoin().FreeCount(), 0);

  // The handle turns false once its object is destroyed, which the raw pointer in out[0] could not
  // show. The container outlives the pool it served.
  engine::Handle<SceneObject> active = *out[0];
  PoolSystem::ReleasePool(*coin_);
  Frame();
  EXPECT_FALSE(active);
  EXPECT_TRUE(PoolSystem::Ins()->pools.empty());
  EXPECT_EQ(PoolSystem::Ins()->containers.size(), 1u);
}

TEST_F(PoolSystemTest, KeysNameTheirOwnTemplates) {
  SceneObject& gem = engine::World::Get().CreateObject("Gem");
  PoolSystem::SetObject("coin", *coin_);
  PoolSystem::SetObject("gem", gem);
  // Setting the same template again must leave the key working; a different template, further
  // down, moves the key to that template's pool.
  PoolSystem::SetObject("coin", *coin_);
  EXPECT_EQ(PoolSystem::RequireObject(std::string("coin"))->Parent()->Name(), "Coins");
  EXPECT_EQ(PoolSystem::RequireObject(std::string("gem"))->Parent()->Name(), "Gems");
  PoolSystem::SetObject("coin", gem);
  EXPECT_EQ(PoolSystem::RequireObject(std::string("coin"))->Parent()->Name(), "Gems");
}

TEST_F(PoolSystemTest, KeysFallBackToContentTemplates) {
  WriteContent("templates/Spark.json", R"({"name": "Spark"})");
  // No SetObject() was made for this key, so it is looked up as a template name. The direct
  // request below shares the container, so both use one template.
  SceneObject* spark = PoolSystem::RequireObject(std::string("Spark"));
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->Name(), "Spark");
  SceneObject* second = PoolSystem::RequireObjectFromResources("Spark");
  EXPECT_EQ(second->Parent(), spark->Parent());

  // A key with no template logs twice, first for the failed load and then for the missing pool,
  // and the request answers null.
  testing_support::ExpectLoggedError("PoolSystem failed to load \"Missing\" . Make sure it's in a \"Resources\"");
  testing_support::ExpectLoggedError("Call SetObject first to make pool for key 'Missing'");
  EXPECT_EQ(PoolSystem::RequireObject(std::string("Missing")), nullptr);
}

TEST_F(PoolSystemTest, CanvasInstancesGoBackKeepingTheirPlace) {
  SceneObject& badge = engine::World::Get().CreateObject("Badge");
  engine::RectTransform& templateRect = badge.AddComponent<engine::RectTransform>();
  // Asking with a RectTransform makes the specialised pool, which keeps one rect for each of its
  // five instances.
  engine::RectTransform* rect = PoolSystem::RequireObject(templateRect);
  ASSERT_NE(rect, nullptr);
  auto* pool = dynamic_cast<RectTransformPool*>(PoolSystem::Ins()->pools.at(InstanceKey(badge.Id())).get());
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->rects.size(), 5u);

  SceneObject& panel = engine::World::Get().CreateObject("Panel");
  // Moving the instance to another parent and place first shows that the return changes the parent
  // but leaves the position alone.
  rect->Owner().SetParent(&panel, false);
  rect->Owner().SetPosition({10, 20, 0});
  PoolSystem::ReturnObject(*rect);
  EXPECT_EQ(rect->Owner().Parent()->Name(), "Badges");
  EXPECT_EQ(rect->Owner().Position(), glm::vec3(10, 20, 0));
}

}  // namespace
}  // namespace orvix
