/*
 * Checks the two kinds of singleton, one living as a component in the scene and one loaded from a
 * JSON file, through what their static Ins() returns. The fixture registers both types before a
 * test body runs. Component tests create or destroy objects in the world and step a frame before
 * looking again. Asset tests write GameAssets/Tuning.json first, since the lookup itself triggers
 * the load.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_loader.h"
#include "framework/data/singleton_asset.h"
#include "framework/data/singleton_component.h"
#include "framework/framework_test.h"
#include "logged_errors.h"

namespace test_singletons {

class Manager : public orvix::SingletonComponent<Manager> {
 public:
  static void Reflect(engine::TypeInfo<Manager>&) {}
};

struct Tuning : orvix::SingletonAsset<Tuning> {
  static void Reflect(engine::TypeInfo<Tuning>& type) { type.Field("speed", &Tuning::speed); }
  void Init() override {
    // The count lives on the instance, so it reads 1 again after a reload only if a new object was
    // initialised.
    ++initRuns;
    // Looking itself up here works only if the instance is already published when Init runs.
    seenDuringInit = Ins();
  }
  float speed = 1;
  int initRuns = 0;
  Tuning* seenDuringInit = nullptr;
};

class Singletons : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::types::Register<Manager>("Manager");
    engine::types::Register<Tuning>("Tuning");
  }
  int ObjectsNamed(const std::string& name) {
    int count = 0;
    // The comparison adds 0 or 1. Only root objects are counted, not their children.
    for (const auto& root : engine::World::Get().Roots()) count += root->Name() == name;
    return count;
  }
};

TEST_F(Singletons, FirstLookupMakesOneKeptObjectNamedForTheClass) {
  Manager* first = Manager::Ins();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Manager::Ins(), first);
  EXPECT_EQ(ObjectsNamed("(Singleton) test_singletons::Manager"), 1);
  // Replacing the scene and stepping a frame would remove an ordinary scene object, so the same
  // pointer afterwards means the singleton's object was kept.
  engine::World::Get().ReplaceScene("next", {});
  Frame();
  EXPECT_EQ(Manager::Ins(), first);
}

TEST_F(Singletons, SceneInstanceIsAdoptedAndASecondOneIgnored) {
  Manager& placed = engine::World::Get().CreateObject("Placed").AddComponent<Manager>();
  Manager& second = engine::World::Get().CreateObject("Second").AddComponent<Manager>();
  Frame();
  EXPECT_EQ(Manager::Ins(), &placed);
  EXPECT_NE(Manager::Ins(), &second);
  EXPECT_EQ(ObjectsNamed("(Singleton) test_singletons::Manager"), 0);
}

TEST_F(Singletons, NothingIsMadeOnceOneWasDestroyed) {
  Manager::Ins()->Owner().Destroy();
  Frame();
  EXPECT_EQ(Manager::Ins(), nullptr);
  // The second lookup shows that the first one did not quietly create a replacement.
  EXPECT_EQ(Manager::Ins(), nullptr);
}

TEST_F(Singletons, AssetLoadsOnceInitialisesAndReloads) {
  WriteContent("GameAssets/Tuning.json", R"({"speed": 2.5})");
  Tuning* tuning = Tuning::Ins();
  ASSERT_NE(tuning, nullptr);
  EXPECT_FLOAT_EQ(tuning->speed, 2.5f);
  EXPECT_EQ(tuning->initRuns, 1);
  EXPECT_EQ(tuning->seenDuringInit, tuning);
  EXPECT_EQ(Tuning::Ins(), tuning);
  EXPECT_EQ(tuning->initRuns, 1);

  WriteContent("GameAssets/Tuning.json", R"({"speed": 4})");
  Tuning::Reload();
  ASSERT_NE(Tuning::Ins(), nullptr);
  EXPECT_FLOAT_EQ(Tuning::Ins()->speed, 4.f);
  EXPECT_EQ(Tuning::Ins()->initRuns, 1);
}

TEST_F(Singletons, MissingAssetIsNoneAndTriedAgain) {
  EXPECT_EQ(Tuning::Ins(), nullptr);
  // A file of another type counts as no asset, while the empty object below is accepted and keeps
  // the field defaults. Each failed lookup must leave the next one free to try again.
  WriteContent("GameAssets/Tuning.json", R"({"type": "Other", "speed": 2})");
  EXPECT_EQ(Tuning::Ins(), nullptr);
  WriteContent("GameAssets/Tuning.json", "{}");
  EXPECT_NE(Tuning::Ins(), nullptr);
}

TEST_F(Singletons, BrokenAssetIsReportedOnceWithItsPlace) {
  // The misspelt second key makes the whole load fail, although the speed beside it is valid.
  WriteContent("GameAssets/Tuning.json", R"({"speed": 2, "sped": 3})");
  testing_support::ExpectLoggedError("GameAssets/Tuning.json");
  EXPECT_EQ(Tuning::Ins(), nullptr);
  EXPECT_EQ(Tuning::Ins(), nullptr);
}

}  // namespace test_singletons
