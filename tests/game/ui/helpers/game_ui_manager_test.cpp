/*
 * Receiving coins makes pictures fly from the master canvas to the coin counter on top, and the
 * manager finds both by searching the scene. The tests build small scenes, step the frames and
 * count the pictures by name while they spawn, spread and vanish. The master canvas is kept once
 * found and searched for again after it has been destroyed.
 */
#include "game/ui/helpers/game_ui_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "game/game_test.h"
#include "game/state/currency_facade.h"

namespace {

using engine::SceneObject;
using engine::World;

using testing_support::Find;

class GameUIManagerTest : public testing_support::GameTest {
 protected:
  // Adding 0.5 rounds to the nearest frame: 0.38 seconds is 22.8 frames and runs 23, where plain
  // truncation would run 22.
  void RunFor(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(GameUIManagerTest, CoinPicturesFlyFromTheMasterCanvasToTheTopCoinCounter) {
  // Two counters share a name and a currency. The popup's canvas sorts at 5 and Home's at 0, so
  // the popup's counter is the one the coins must reach.
  WriteContent("scenes/coins.json", R"({"objects": [
    {"name": "MainCanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 1}]},
    {"name": "Popup", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 5}], "children": [
      {"name": "UICurrency - Coin", "position": [300, 600, 0], "components": [{"type": "RectTransform"},
        {"type": "UICurrency", "currencyId": {"id": 1001}}]}]},
    {"name": "Home", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 0}], "children": [
      {"name": "UICurrency - Coin", "components": [{"type": "RectTransform"}, {"type": "UICurrency", "currencyId": {"id": 1001}}]}]}
  ]})");
  ASSERT_TRUE(engine::scene::LoadScene("coins"));
  Frame();
  game::GameUIManager* manager = game::GameUIManager::Ins();
  EXPECT_EQ(manager->MCanvas(), &Find("MainCanvas"));
  // Looks only at direct children of the roots, which is where the pictures are placed.
  auto flying = [] {
    int count = 0;
    for (const auto& root : World::Get().Roots()) {
      for (const auto& child : root->Children()) count += child->Name() == game::GameUIManager::kCoinAnim;
    }
    return count;
  };
  // The picture count is not the amount itself: 5 gives 10 pictures here, and 35 gives 20 below.
  game::GameUIManager::PlayReceiveCoinAnim(5, 0.4f);
  EXPECT_EQ(flying(), 10);
  // They go into the counter's tree, which draws over the master canvas.
  EXPECT_EQ(Find("Popup").ChildCount(), 11);
  RunFor(0.4);
  // Child 0 is the counter, so index 1 is the first picture. By now it has spread at least 50
  // units from its anchor.
  SceneObject& coin = Find("Popup").Child(1);
  EXPECT_GE(glm::length(glm::vec2(coin.GetComponent<engine::RectTransform>()->AnchoredPosition())), 50);
  EXPECT_EQ(coin.GetComponent<engine::Image>()->Sprite(), game::Coin::GetCurrency()->Icon().name);
  // This brings the flight to about 0.78 seconds, with all the pictures still present; the next
  // 0.1 seconds removes them.
  RunFor(0.38);
  EXPECT_EQ(flying(), 10);
  RunFor(0.1);
  EXPECT_EQ(flying(), 0);
  game::GameUIManager::PlayReceiveCoinAnim(35, 0.4f);
  EXPECT_EQ(flying(), 20);
}

// The master canvas may sit anywhere in the scene, and a new one is found once the kept one is gone.
TEST_F(GameUIManagerTest, TheMasterCanvasIsFoundAtAnyDepthAndAgainOnceItIsGone) {
  SceneObject& first = World::Get().CreateObject("UI").AddChild("Screens").AddChild("MainCanvas");
  game::GameUIManager* manager = game::GameUIManager::Ins();
  EXPECT_EQ(manager->MCanvas(), &first);
  first.Destroy();
  // The frame lets the destruction finish, so the manager drops the canvas it kept and searches
  // again.
  Frame();
  SceneObject& second = World::Get().CreateObject("Popups").AddChild("Layer").AddChild("MainCanvas");
  EXPECT_EQ(manager->MCanvas(), &second);
}

}  // namespace
