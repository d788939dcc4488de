/*
 * Checks that a results panel shows what a grant gave the player. Each grant runs through
 * RewardConsumer, its ConsumedRewards go to UIConsumedRewards::SetData, and the panel binds one
 * UIConsumedReward cell to each entry, in list order. The fixture first writes the item asset and
 * the templates that the cells and the sticker widget are made from.
 */
#include "framework/panels/rewards/ui_consumed_rewards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/panels/rewards/reward_cells.h"
#include "framework/player/player_fixture.h"
#include "framework/player/rewards/reward_consumer.h"

namespace orvix {
namespace {

using rewards_test::CoinReward;
using rewards_test::ItemOf;
using rewards_test::TextOf;

constexpr const char* kResultCell = R"({"name": "Result", "components": [{"type": "RectTransform"},
  {"type": "UIConsumedReward", "nameText": "Name", "amountText": "Amount", "icon": "Icon",
   "instanceContainer": "Instance"}],
 "children": [
  {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
  {"name": "Instance", "components": [{"type": "RectTransform"}]},
  {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";

class UIConsumedRewardsTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The sticker template names its component by this string, so the type has to be registered
    // before a sticker cell is bound.
    engine::types::Register<rewards_test::StickerWidget>("StickerWidget");
    WriteContent("GameAssets/ItemAsset.json", rewards_test::kItemAsset);
    WriteContent("templates/test/sticker.json", rewards_test::kStickerWidget);
    WriteContent("templates/test/result.json", kResultCell);
  }
  // Hands back a reference to the consumer's result rather than a copy, so entries needed after
  // another grant are read from the panel.
  static ConsumedRewards& Grant(std::vector<std::shared_ptr<BaseReward>> rewards) {
    return *RewardConsumer::ConsumeReward(RewardDetail(rewards), 1);
  }
  static int Children(const engine::SceneObject& object) {
    int alive = 0;
    // A cleared child can still be listed while it is being destroyed, so those are left out of
    // the count.
    for (const auto& child : object.Children()) alive += child->IsDestroying() ? 0 : 1;
    return alive;
  }
};

TEST_F(UIConsumedRewardsTest, ShowsWhatTheGrantGaveAndKeepsItPastTheNextGrant) {
  engine::SceneObject& list = engine::World::Get().CreateObject("Results");
  auto& results = list.AddComponent<UIConsumedRewards>();
  // One cell is placed under the list and two entries are bound, so the panel has to make the
  // second cell itself.
  engine::scene::Instantiate("test/result", &list);

  results.SetData(Grant({CoinReward(1500), ItemOf(3201, 2)}));
  ASSERT_EQ(results.UIRewards().size(), 2u);
  UIConsumedReward& coin = *results.UIRewards()[0];
  UIConsumedReward& sticker = *results.UIRewards()[1];
  EXPECT_EQ(TextOf(coin.Owner(), "Name"), "Coin");
  EXPECT_EQ(TextOf(coin.Owner(), "Amount"), "x1,500");
  EXPECT_EQ(coin.icon->Sprite(), "icon_coin");
  EXPECT_EQ(coin.RewardInstance(), nullptr);
  EXPECT_EQ(TextOf(sticker.Owner(), "Amount"), "x2");
  ASSERT_NE(sticker.RewardInstance(), nullptr);
  EXPECT_EQ(sticker.RewardInstance()->Parent(), sticker.instanceContainer.Get());
  EXPECT_EQ(sticker.icon->Sprite(), "tile_lemon") << "the icon is set beside the widget";

  Grant({CoinReward(1)});
  EXPECT_EQ(results.RewardResults().list.size(), 2u) << "the panel keeps its own copy of the entries";

  // Every bind clears the widget holder first.
  sticker.SetData(results.RewardResults().list[1]);
  EXPECT_EQ(Children(*sticker.instanceContainer), 1);
  // Entry 0 is the coin, which has no widget, so the holder drops from one live child to none.
  sticker.SetData(results.RewardResults().list[0]);
  EXPECT_EQ(Children(*sticker.instanceContainer), 0);
  EXPECT_EQ(sticker.RewardInstance(), nullptr);
}

}  // namespace
}  // namespace orvix
