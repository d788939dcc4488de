/*
 * Checks how a UIReward cell turns a reward into an icon or widget, a name and an amount, and how
 * UIRewardDetail spreads a bundle over several cells. SetData is the way into both: a cell takes a
 * wrapped RewardObject or a bare reward, whose amounts are worded differently, and a list takes a
 * bundle or a plain vector. Display flags are set on a cell before it is bound. The tooltip
 * handler is static state outside the cell, and it decides whether the info button can be pressed.
 */
#include "framework/panels/rewards/ui_reward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/data/definitions/currency_definition.h"
#include "framework/framework_test.h"
#include "framework/panels/rewards/reward_cells.h"
#include "framework/panels/rewards/ui_reward_detail.h"
#include "framework/player/navigation/tooltip.h"

namespace orvix {
namespace {

using engine::SceneObject;
using rewards_test::CoinReward;
using rewards_test::ItemOf;
using rewards_test::StatOf;
using rewards_test::TextOf;

class UIRewardTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // Templates and component types are looked up by name, so both are put in place before a test
    // body makes its first cell.
    engine::types::Register<rewards_test::StickerWidget>("StickerWidget");
    WriteContent("templates/test/reward_cell.json", rewards_test::kRewardCell);
    WriteContent("templates/test/sticker.json", rewards_test::kStickerWidget);
    WriteContent("GameAssets/ItemAsset.json", rewards_test::kItemAsset);
  }

  // With no parent the cell stands alone; with one it becomes a child that a reward list on that
  // parent can use.
  UIReward& Cell(SceneObject* parent = nullptr) {
    return *engine::scene::Instantiate("test/reward_cell", parent).GetComponent<UIReward>();
  }
  static bool Shown(const UIReward& cell, const std::string& child) { return cell.Owner().Find(child)->ActiveSelf(); }
};

TEST_F(UIRewardTest, ShowsTheIconNameAndAmountOfAReward) {
  struct Case {
    RewardObject reward;
    bool prefixX;
    bool statOnly;
    std::string name;  // empty: the name is hidden
    std::string amount;
  };
  // With statOnly the coin loses its name while the stat keeps Stars. Amounts are grouped by
  // thousands, and prefixX only puts an x in front.
  std::vector<Case> cases{
      {RewardObject(CoinReward(250)), false, false, "Coin", "250"},
      {RewardObject(CoinReward(250)), true, false, "Coin", "x250"},
      {RewardObject(CoinReward(1500)), false, true, "", "1,500"},
      {RewardObject(StatOf(7, 3, "Stars")), true, true, "Stars", "x3"},
  };
  for (const Case& test : cases) {
    UIReward& cell = Cell();
    // Both flags shape the texts that SetData writes, so they are set before the bind.
    cell.prefixX = test.prefixX;
    cell.nameTextForStatOnly = test.statOnly;
    cell.SetData(test.reward);
    SCOPED_TRACE(test.reward.DisplayName() + " " + test.amount);
    EXPECT_EQ(Shown(cell, "Name"), !test.name.empty());
    if (!test.name.empty()) EXPECT_EQ(TextOf(cell.Owner(), "Name"), test.name);
    EXPECT_EQ(TextOf(cell.Owner(), "Amount"), test.amount);
    ASSERT_TRUE(cell.Reward().has_value());
    EXPECT_EQ(cell.Reward()->type, test.reward.type);
  }
  UIReward& coin = Cell();
  coin.SetData(RewardObject(CoinReward(5)));
  EXPECT_EQ(coin.icon->Sprite(), "icon_coin");
  EXPECT_TRUE(Shown(coin, "Icon"));
  EXPECT_FALSE(Shown(coin, "Instance"));
}

TEST_F(UIRewardTest, AnItemWithAWidgetShowsACopyInPlaceOfTheIconAndHidesTheEarlierCopy) {
  UIReward& cell = Cell();
  cell.SetData(RewardObject(ItemOf(3201, 2)));
  SceneObject* first = cell.uiInstance.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(Shown(cell, "Icon"));
  EXPECT_TRUE(Shown(cell, "Instance"));
  EXPECT_EQ(first->Parent(), cell.instanceContainer.Get());
  // The template sits at (40, 40), so (0, 0) shows that the bind moved the copy.
  EXPECT_EQ(first->GetComponent<engine::RectTransform>()->AnchoredPosition(), glm::vec2(0, 0));
  EXPECT_EQ(TextOf(cell.Owner(), "Name"), "Lemon");

  cell.SetData(RewardObject(ItemOf(3201, 4)));
  // Binding the same item again makes a new copy instead of reusing the first, so a pointer kept
  // from before refers to a hidden object.
  ASSERT_NE(cell.uiInstance.Get(), first);
  EXPECT_FALSE(first->ActiveSelf()) << "the earlier copy is hidden, not destroyed";
  EXPECT_FALSE(first->IsDestroying());
  EXPECT_TRUE(cell.uiInstance->ActiveSelf());

  // An item without a widget goes back to the icon.
  cell.SetData(RewardObject(ItemOf(3101, 1)));
  EXPECT_TRUE(Shown(cell, "Icon"));
  EXPECT_FALSE(Shown(cell, "Instance"));
  EXPECT_EQ(cell.icon->Sprite(), "avatar_panda");
}

TEST_F(UIRewardTest, ABareItemRewardShowsAnUncertainAmountAsARangeFromNothing) {
  struct Case {
    int amount;
    float probability;
    bool prefixX;
    std::string shown;
  };
  // An item is uncertain when its probability is below 1: 3 at 0.25 reads 0 ~ 3. With prefixX each
  // end gets its own x, so 5 at 0.5 reads x0 ~ x5.
  for (const Case& test : std::vector<Case>{
           {3, 1, false, "3"}, {3, 0.25f, false, "0 ~ 3"}, {5, 0.5f, true, "x0 ~ x5"}, {5, 1, true, "x5"}}) {
    UIReward& cell = Cell();
    cell.prefixX = test.prefixX;
    cell.SetData(ItemOf(3101, test.amount, test.probability));
    EXPECT_EQ(TextOf(cell.Owner(), "Amount"), test.shown);
    EXPECT_EQ(TextOf(cell.Owner(), "Name"), "Panda");
    EXPECT_EQ(cell.Reward()->type, RewardType::Item);
  }
  UIReward& coin = Cell();
  coin.prefixX = true;
  coin.SetData(CoinReward(40));
  EXPECT_EQ(TextOf(coin.Owner(), "Amount"), "40") << "a bare currency reward takes no x";
  EXPECT_EQ(coin.icon->Sprite(), "icon_coin");
}

TEST_F(UIRewardTest, TheInfoButtonWorksOnlyWhenTheGameShowsTooltipsOfThatKind) {
  UIReward& cell = Cell();
  cell.SetData(RewardObject(CoinReward(10)));
  EXPECT_FALSE(cell.infoButton->interactable);

  std::vector<std::string> asked;
  Tooltip::requestCurrencyTooltip() = [&](SceneObject* anchor, std::shared_ptr<CurrencyDefinition> currency) {
    asked.push_back(anchor->Name() + " " + currency->name);
  };
  // The same reward is bound again, so the handler set in between is what turns the button on.
  cell.SetData(RewardObject(CoinReward(10)));
  EXPECT_TRUE(cell.infoButton->interactable);
  cell.infoButton->Click();
  // The anchor passed to the handler is the button's own object, Info, not the cell.
  EXPECT_EQ(asked, (std::vector<std::string>{"Info Coin"}));

  cell.SetData(RewardObject(ItemOf(3101, 1)));
  EXPECT_FALSE(cell.infoButton->interactable) << "no item tooltips are shown";
}

TEST_F(UIRewardTest, ARewardListBindsTheBundleInItsOrderOfKindsAndHidesTheSurplus) {
  SceneObject& list = engine::World::Get().CreateObject("List");
  UIRewardDetail& detail = list.AddComponent<UIRewardDetail>();
  // Three cells meet four rewards, so the list has to add one; the later bind of a single reward
  // then leaves three to hide.
  Cell(&list);
  Cell(&list);
  Cell(&list);

  auto bundle = std::make_shared<RewardDetail>(
      std::vector<std::shared_ptr<BaseReward>>{ItemOf(3101, 1), CoinReward(100), StatOf(7, 2, "Stars"), CoinReward(5)});
  detail.SetData(bundle);
  std::vector<std::string> shown;
  for (const auto& cell : detail.UIRewards()) {
    if (cell->Owner().ActiveSelf()) shown.push_back(TextOf(cell->Owner(), "Amount"));
  }
  // Order within a kind is kept: 100 stays before 5, though a stat stood between them in the
  // bundle.
  EXPECT_EQ(shown, (std::vector<std::string>{"100", "5", "1", "2"})) << "currencies, items, then stats";
  EXPECT_EQ(detail.GetRewardDetail(), bundle);

  detail.SetData(std::vector<RewardObject>{RewardObject(CoinReward(9))});
  EXPECT_EQ(detail.GetRewardDetail()->Rewards().size(), 1u);
  EXPECT_TRUE(detail.GetRewardDetail()->currencies.empty()) << "a plain list makes a bundle of the flat list only";
  int active = 0;
  for (const auto& cell : detail.UIRewards()) active += cell->Owner().ActiveSelf() ? 1 : 0;
  EXPECT_EQ(active, 1);
  EXPECT_EQ(TextOf(detail.UIRewards()[0]->Owner(), "Amount"), "9");
}

}  // namespace
}  // namespace orvix
