/*
 * Checks how a reward becomes a tooltip: ShowReward picks a presenter by the reward's kind, finds
 * the record by content id and hands it over with the anchor object. The presenters are
 * replaceable functions behind static accessors, and the fixture assigns ones that append to
 * `shown_` instead of drawing. An id without a record leads to an info log, while a null record
 * passed straight to a Show method throws NullReferenceError.
 */
#include "framework/player/navigation/tooltip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "framework/data/definitions/currency_definition.h"
#include "framework/data/features/chest_detail.h"
#include "framework/data/items/item_detail.h"
#include "framework/data/items/random_detail.h"
#include "framework/data/rewards/reward_object.h"
#include "framework/data/save/null_reference_error.h"
#include "framework/framework_test.h"
#include "logged_errors.h"

namespace orvix {
namespace {

// One presenter call: which presenter, the record's name, and whether it pointed at the info button.
struct Shown {
  std::string presenter;
  std::string name;
  bool atButton = false;
  bool operator==(const Shown&) const = default;
};

// Sets the content id alone; the other fields keep their defaults.
template <typename T>
std::shared_ptr<T> RewardOf(int contentId) {
  auto reward = std::make_shared<T>();
  reward->contentId = contentId;
  return reward;
}

// An item reward also needs its type, which decides where the id is looked up: 101 finds "Panda"
// as Specific but nothing as Random.
RewardObject ItemRewardOf(int contentId, ItemRewardType type) {
  auto reward = RewardOf<ItemReward>(contentId);
  reward->type = type;
  return RewardObject(reward);
}

class TooltipTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    WriteContent("GameAssets/GameDefinitionAsset.json", R"({"currencies": [{"id": 5, "name": "Coin"}]})");
    WriteContent("GameAssets/ItemAsset.json", R"({"definitions": [{"id": 1, "name": "Tile"}],
      "items": [{"id": 101, "name": "Panda", "definitionId": 1}], "itemRandoms": [{"id": 7, "name": "Box"}]})");
    WriteContent("GameAssets/ChestAsset.json", R"({"chests": [{"id": 9, "name": "Gold"}]})");
    button_ = &engine::World::Get().CreateObject("Info");
  }

  // Kept out of SetUp so that a test can also run with no presenter assigned. The presenters
  // capture the fixture and may run only while it lives.
  void AssignPresenters() {
    auto note = [this](std::string presenter) {
      // The generic `record` parameter lets one body serve four record types, as long as each is
      // pointer-like and has a `name`.
      return [this, presenter](engine::SceneObject* anchor, const auto& record) {
        shown_.push_back({presenter, record->name, anchor == button_});
      };
    };
    Tooltip::requestChestTooltip() = note("chest");
    Tooltip::requestItemTooltip() = note("item");
    Tooltip::requestRandomItemTooltip() = note("random");
    Tooltip::requestCurrencyTooltip() = note("currency");
  }

  engine::SceneObject* button_ = nullptr;
  std::vector<Shown> shown_;
};

TEST_F(TooltipTest, EachRewardKindReachesItsPresenterWithItsRecordOrIsLoggedWhenTheRecordIsMissing) {
  AssignPresenters();
  struct Case {
    RewardObject reward;
    std::vector<Shown> shown;
    // Part of the expected info message; when empty, the log is not checked for that case.
    std::string logged;
  };
  // Found and missing ids are paired per kind, for example currency 5 and 6. A stat reward and an
  // empty reward have no tooltip, so they expect no call.
  const std::vector<Case> cases = {
      {RewardObject(RewardOf<CurrencyReward>(5)), {{"currency", "Coin", true}}, ""},
      {ItemRewardOf(101, ItemRewardType::Specific), {{"item", "Panda", true}}, ""},
      {ItemRewardOf(7, ItemRewardType::Random), {{"random", "Box", true}}, ""},
      {RewardObject(RewardOf<ChestReward>(9)), {{"chest", "Gold", true}}, ""},
      {RewardObject(RewardOf<StatReward>(40)), {}, ""},
      {RewardObject(), {}, ""},
      {RewardObject(RewardOf<CurrencyReward>(6)),
       {},
       "Try Request show currency tooltip but can not find currency id 6"},
      {ItemRewardOf(102, ItemRewardType::Specific),
       {},
       "Try Request show item tooltip but can not find item detail id 102"},
      {ItemRewardOf(101, ItemRewardType::Random),
       {},
       "Try Request show random item tooltip but can not find random detail id 101"},
      {RewardObject(RewardOf<ChestReward>(8)), {}, "Try Request show chest tooltip but can not find chest detail id 8"},
  };
  for (const Case& test : cases) {
    shown_.clear();
    // The infos pile up over the loop, so the count is taken before the call and must grow by
    // exactly one.
    std::size_t infos = testing_support::LoggedInfos().size();
    Tooltip::ShowReward(test.reward, button_);
    EXPECT_EQ(shown_, test.shown) << "reward kind " << static_cast<int>(test.reward.type);
    std::vector<std::string> logged = testing_support::LoggedInfos();
    if (test.logged.empty()) continue;
    ASSERT_EQ(logged.size(), infos + 1);
    EXPECT_NE(logged.back().find(test.logged), std::string::npos) << logged.back();
  }
}

TEST_F(TooltipTest, ANullRecordIsAProgrammingErrorAndAMissingPresenterShowsNothing) {
  // Turns the exception into its text so that four calls can be compared in one line each. Another
  // exception type would pass through and fail the test.
  auto message = [](auto show) -> std::string {
    try {
      show();
    } catch (const NullReferenceError& error) {
      return error.what();
    }
    return "no error";
  };
  // No presenter is assigned in this test, yet the error still comes: the null check does not
  // depend on having a presenter.
  EXPECT_EQ(message([this] { Tooltip::ShowChestTooltip(button_, nullptr); }), "ShowChestTooltip null chest detail");
  EXPECT_EQ(message([this] { Tooltip::ShowItemTooltip(button_, nullptr); }), "ShowChestTooltip null item detail");
  EXPECT_EQ(message([this] { Tooltip::ShowRandomItemTooltip(button_, nullptr); }),
            "ShowChestTooltip null random Detail");
  EXPECT_EQ(message([this] { Tooltip::ShowCurrencyTooltip(button_, nullptr); }), "ShowChestTooltip null currency");

  // No presenter is assigned: valid records go nowhere, without a fault.
  Tooltip::ShowReward(RewardObject(RewardOf<CurrencyReward>(5)), button_);
  Tooltip::ShowChestTooltip(button_, std::make_shared<ChestDetail>("Gold"));
  Tooltip::ShowItemTooltip(button_, std::make_shared<ItemDetail>());
  Tooltip::ShowRandomItemTooltip(button_, std::make_shared<RandomDetail>("Box"));
  Tooltip::ShowCurrencyTooltip(button_, std::make_shared<CurrencyDefinition>("Coin"));
  EXPECT_TRUE(shown_.empty());
}

}  // namespace
}  // namespace orvix
