/*
 * Checks two widgets against a player profile: one hides or disables a button while a feature is
 * locked, the other writes an unlock condition into a text. The fixture writes the definition
 * assets first, and each test then loads a scene that refers to their ids. Expectations read the
 * scene objects' active flags, button state and text, so the widgets are judged by their effect on
 * the scene. The profile is the shared state: unlocking a feature there is what changes the shop.
 */
#include "framework/ui/features/ui_feature_info.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/canvas/button.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/data/save/local_data.h"
#include "framework/player/player_fixture.h"
#include "framework/player/profile/feature.h"
#include "framework/player/profile/user_data.h"
#include "framework/ui/features/ui_unlock_info.h"
#include "logged_errors.h"

namespace {

using orvix::UserData;

class FeatureWidgetsTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // Feature 3101 starts locked, so a test sees the locked state without further setup. Any other
    // id, such as 9999, is unknown here.
    WriteContent("GameAssets/GameDefinitionAsset.json",
                 R"({"features": [{"id": 3101, "name": "Shop", "locked": true, "description": "TXT_SHOP_LOCKED"}]})");
    WriteContent(
        "GameAssets/UnlockContentAsset.json",
        R"({"groups": [{"id": 5, "name": "Level"}], "datas": [{"id": 61, "name": "Level 12", "groupId": 5}]})");
  }

  // A feature widget over a shop button and its lock, the widget disabled until the test enables it.
  void LoadShop(bool hideOnLocked, int featureId = 3101) {
    // The lock is authored inactive and the button active, the reverse of what a locked feature
    // with hideOnLocked gives. A widget that did nothing would therefore fail the first test.
    WriteContent("scenes/shop.json", R"({"objects": [
      {"name": "Shop", "components": [{"type": "RectTransform"}], "children": [
        {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "Lock", "active": false, "components": [{"type": "RectTransform"}]},
        {"name": "Why", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
      {"name": "Info", "active": false, "components": [{"type": "UIFeatureInfo", "uiNode": "/Shop/Button",
        "lockNode": "/Shop/Lock", "buttons": ["/Shop/Button"], "featureId": {"id": )" +
                                         std::to_string(featureId) + R"(}, "hideOnLocked": )" +
                                         (hideOnLocked ? "true" : "false") +
                                         R"(, "lockDescriptionText": "/Shop/Why"}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("shop"));
    engine::World::Get().FindObject("Info")->SetActive(true);
    Frame();
  }
  static engine::SceneObject& At(const char* path) { return *engine::World::Get().FindObject(path); }
  // Reads the flag on the component itself, so it also answers for a button whose object is
  // hidden.
  static bool Pressable() { return At("Shop/Button").GetComponent<engine::Button>()->interactable; }
};

TEST_F(FeatureWidgetsTest, ALockedFeatureHidesItsUiOrKeepsItDisabledAndUnlockingShowsItAtOnce) {
  LoadShop(true);
  EXPECT_FALSE(At("Shop/Button").ActiveSelf());
  EXPECT_TRUE(At("Shop/Lock").ActiveSelf());
  EXPECT_FALSE(Pressable());
  EXPECT_EQ(At("Shop/Why").GetComponent<engine::Text>()->GetText(), "TXT_SHOP_LOCKED");

  // No frame runs between the unlock and the checks, so the widget has to react within the call.
  UserData::FindFeature(3101)->Unlock();
  EXPECT_TRUE(At("Shop/Button").ActiveSelf());
  EXPECT_FALSE(At("Shop/Lock").ActiveSelf());
  EXPECT_TRUE(Pressable());
}

TEST_F(FeatureWidgetsTest, ShownWhileLockedWhenItMustNotHideAndUntouchedForAnUnknownFeature) {
  LoadShop(false);
  EXPECT_TRUE(At("Shop/Button").ActiveSelf());
  EXPECT_FALSE(Pressable());

  // With an unknown id the scene must stay as authored, even though hideOnLocked is true: button
  // shown and pressable, lock hidden.
  LoadShop(true, 9999);
  EXPECT_TRUE(At("Shop/Button").ActiveSelf());
  EXPECT_FALSE(At("Shop/Lock").ActiveSelf());
  EXPECT_TRUE(Pressable());
}

TEST_F(FeatureWidgetsTest, DisablingLetsGoOfTheProfileItHeardAlsoWhenTheStoreHasSinceForgottenIt) {
  LoadShop(true);
  // The shared pointer keeps this profile alive past DeleteAll, so its handlers can still be
  // inspected afterwards.
  std::shared_ptr<UserData> heard = UserData::Ins();
  // Without a handler here, the final check for an empty list would pass without proving anything.
  ASSERT_FALSE(heard->provider.HandlersByScope("Shop").empty());
  orvix::LocalData::DeleteAll();
  At("Info").SetActive(false);
  EXPECT_TRUE(heard->provider.HandlersByScope("Shop").empty());
}

TEST_F(FeatureWidgetsTest, UnlockInfoWritesTheConditionBetweenItsTranslatedEnds) {
  WriteContent("scenes/unlock.json",
               R"({"objects": [{"name": "Note", "components": [{"type": "RectTransform"}, {"type": "Text"},
    {"type": "UIUnlockInfo", "target": ".", "prefix": "Opens at ", "suffix": "!"}]}]})");
  ASSERT_TRUE(engine::scene::LoadScene("unlock"));
  auto* info = engine::World::Get().FindObject("Note")->GetComponent<orvix::UIUnlockInfo>();
  info->SetUnlockId(61);
  EXPECT_EQ(info->target->GetText(), "Opens at Level 12!");
  // The expected error is announced before the call that logs it. Id 62 is not in the asset, and
  // the earlier text must stay.
  testing_support::ExpectLoggedError("No unlock condition has the id 62");
  info->SetUnlockId(62);
  EXPECT_EQ(info->target->GetText(), "Opens at Level 12!");
}

}  // namespace
