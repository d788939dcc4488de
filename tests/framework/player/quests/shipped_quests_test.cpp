/*
 * Checks the shipped quest data itself instead of the code that plays it: quest group ids must not
 * collide with other timer ids, and the daily login group must form an unbroken run of seven days.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/data/actions/action_definition.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/definitions/shop_asset.h"
#include "framework/data/packages/iap_package_asset.h"
#include "framework/data/quests/quest_asset.h"
#include "framework/framework_test.h"

namespace {

using orvix::QuestAsset;

class ShippedQuestsTest : public testing_support::FrameworkTest {};

// The server files every deadline by its timer id alone, so two timed features sharing an id would move each
// other's deadline.
TEST_F(ShippedQuestsTest, QuestGroupIdsStayClearOfEveryOtherTimerId) {
  // Gathers the ids in use with a name for each, to be shown on failure. An id assigned twice
  // keeps the later name, so clashes among these sources themselves go unnoticed here.
  std::map<int, std::string> taken = {{1, "the next day"}, {101, "online rewards"}, {99999999, "online rewards"}};
  for (int id = 10; id <= 15; ++id) taken[id] = "a game timer";
  for (const auto& currency : orvix::GameDefinitionAsset::Ins()->currencies) taken[currency->id] = currency->name;
  for (const auto& shop : orvix::ShopAsset::Ins()->Shops()) taken[shop->id] = shop->name;
  for (const auto& group : orvix::IAPPackageAsset::Ins()->Groups()) taken[group->id] = group->name;
  for (const auto& group : QuestAsset::Ins()->Groups()) {
    // The lookup by [] runs only when the check fails, as the message is not built otherwise; a
    // passing group adds no entry to the map.
    EXPECT_FALSE(taken.contains(group->id)) << group->name << " shares its id with " << taken[group->id];
  }
}

TEST_F(ShippedQuestsTest, TheDailyLoginGroupHoldsSevenDaysEachOneLoginDayFurther) {
  QuestAsset* quests = QuestAsset::Ins();
  std::shared_ptr<orvix::QuestGroupDetail> group = quests->FindGroup(4003);
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->activeOnLoad);
  EXPECT_EQ(group->refreshConfig.type, orvix::QuestRefeshType::OnCompleted) << "a new week once all days are paid";
  std::vector<std::shared_ptr<orvix::QuestDetail>> days = quests->FindByGroup(4003);
  ASSERT_EQ(days.size(), 7u);
  // Relies on the order FindByGroup returns: index 0 needs one login day, index 6 needs seven.
  // Progress is not reset between days, so one login a day completes one quest a day.
  for (std::size_t day = 0; day < days.size(); ++day) {
    SCOPED_TRACE(days[day]->name);
    EXPECT_EQ(days[day]->require.action.id, orvix::ActionDefinition::kLoginDay);
    EXPECT_EQ(days[day]->require.count, static_cast<int>(day) + 1);
    EXPECT_FALSE(days[day]->useMultiActions);
    EXPECT_FALSE(days[day]->reward->Rewards().empty());
  }
}

}  // namespace
