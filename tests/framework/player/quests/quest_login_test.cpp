/*
 * Runs the real login over the shipped quests and follows the daily login group across two days.
 * It checks that a new day counts once, that a second login on the same day counts nothing, and
 * that the quests have counted an action before listeners of the game action event hear of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/actions/action_definition.h"
#include "framework/player/core/core_handler.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/quests/user_quest.h"

namespace player_test {
namespace {

using orvix::ActionDefinition;
using orvix::CoreHandler;
using orvix::UserQuest;

constexpr int kDailyLogin = 4003;
constexpr int kDay1 = 4111;
constexpr int kDay2 = 4112;

// The shipped quests under the hub's login.
class QuestLoginTest : public HubTest {
 protected:
  void Login() {
    engine::Task<void> login = CoreHandler::Ins()->DoLogin();
    // The login is a task that needs frames to go on; two must be enough to finish it. A failed
    // assertion here leaves this helper but not the calling test.
    Frame(2);
    ASSERT_TRUE(login.IsDone() && !login.Failed());
  }
  static std::shared_ptr<orvix::Quest> QuestOf(int id) { return UserQuest::Ins()->Find(id); }
};

TEST_F(QuestLoginTest, EachNewDayCountsOneDayOfTheDailyLoginAndTheQuestsHearEveryActionFirst) {
  std::vector<std::int64_t> seenByTheEvent;
  // Reads the progress while the event is running. If the quests counted after the event, the
  // recorded value would be 0 instead of 1.
  CoreHandler::OnGameActionEvent().Add([&seenByTheEvent](orvix::ActionData action) {
    if (action.id == ActionDefinition::kLoginDay) seenByTheEvent.push_back(QuestOf(kDay1)->progress.value);
  });
  CoreHandler::Ins()->Init();
  Login();
  ASSERT_NE(QuestOf(kDay1), nullptr);
  EXPECT_TRUE(UserQuest::Ins()->HaveReward(kDailyLogin));
  EXPECT_TRUE(QuestOf(kDay1)->CanClaim());
  EXPECT_FALSE(QuestOf(kDay2)->CanClaim());
  EXPECT_EQ(seenByTheEvent, std::vector<std::int64_t>{1}) << "the quests counted the login day before the event";
  ASSERT_NE(UserQuest::Ins()->FindGroup(4001), nullptr) << "the timed daily quests were made by the login";
  EXPECT_EQ(QuestOf(4101)->progress.value, 1);

  Login();
  // The value of 1 is from the first login, which counted for both days' quests: day 1 needs one
  // login day and day 2 needs two.
  EXPECT_EQ(QuestOf(kDay2)->progress.value, 1) << "a same-day login is no further day";

  // The next calendar day brings day 2's quest from 1 to its target of 2.
  SetClock(engine::DateTime::FromCivil(2026, 3, 3, 9, 0));
  Login();
  EXPECT_TRUE(QuestOf(kDay2)->CanClaim());
  double coins = orvix::UserCurrency::Get(1001)->Value();
  UserQuest::DoClaim(QuestOf(kDay1), 1);
  EXPECT_EQ(orvix::UserCurrency::Get(1001)->Value(), coins + 50);
  EXPECT_TRUE(QuestOf(kDay1)->claimed);
}

}  // namespace
}  // namespace player_test
