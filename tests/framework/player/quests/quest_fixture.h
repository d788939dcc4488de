/*
 * Gives the quest tests a player whose quest definitions are written by the test itself, as JSON
 * built from small string helpers. WriteQuests replaces the quest asset, after which a test either
 * touches the quest part for the first time or restarts the player so that the part is built from
 * the new asset. Listeners note the game actions and coin grants that follow, and ScopeLog does
 * the same for the scopes a part notifies.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/values/stat_value.h"
#include "framework/player/core/core_handler.h"
#include "framework/player/player_fixture.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/quests/user_quest.h"
#include "framework/player/rewards/reward_consumer.h"

namespace quest_test {

// Records every scope a part notifies.
class ScopeLog : public orvix::IObserver {
 public:
  void OnNotify(orvix::IObservable&, std::span<const std::string> scopes) override {
    for (const std::string& scope : scopes) heard.push_back(scope);
    // A notification without scopes is kept as an empty string, so it can be told apart from no
    // notification.
    if (scopes.empty()) heard.push_back("");
  }
  std::vector<std::string> heard;
};

// A player with quests over the test's own quest asset, a few whole-number stats (55 and 77), and every game action
// and grant noted. Quest rewards are coins, as many as the quest's id.
class QuestTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    WriteContent("GameAssets/UserPropertyAsset.json", R"({"properties": {"id": 1, "name": "User", "stats": [
      {"id": 55, "name": "Wins", "type": "Int", "initValue": 0},
      {"id": 77, "name": "Stars", "type": "Int", "initValue": 0},
      {"id": 78, "name": "Ratio", "type": "Float", "initValue": 0.5}
    ], "attributes": [{"id": 20, "name": "UserId", "type": "String", "initValue": "u1"}]}})");
    Listen();
  }

  // The listeners are added again after the restart. What `actions` and `grants` already hold is
  // kept, so a test that restarts still sees the earlier entries.
  void RestartPlayer() {
    PlayerTest::RestartPlayer();
    Listen();
  }

  // Both arguments are JSON objects joined by commas, without the brackets; an empty string gives
  // an empty list.
  void WriteQuests(const std::string& groups, const std::string& quests) {
    WriteContent("GameAssets/QuestAsset.json", R"({"groups": [)" + groups + R"(], "datas": [)" + quests + "]}");
  }

  static void SetStat(int statId, int value) { orvix::UserData::SetStat(statId, orvix::StatValue(value)); }
  // Handlers are filed under the stat's id as decimal text, so stat 55 is looked up as "55". Tests
  // use the count to see whether a removed quest still listens.
  static std::size_t HandlersOn(int statId) {
    return orvix::UserData::Ins()->provider.HandlersByScope(std::to_string(statId)).size();
  }
  static std::shared_ptr<orvix::UserQuest> Part() { return orvix::UserQuest::Ins(); }
  static std::shared_ptr<orvix::Quest> QuestOf(int detailId) { return Part()->Find(detailId); }
  static std::vector<int> QuestIdsOf(int groupId) {
    std::vector<int> ids;
    for (const auto& quest : *Part()->FindByGroup(groupId)) ids.push_back(quest->DetailId());
    return ids;
  }

  std::vector<orvix::ActionData> actions;
  // The coins of each grant.
  std::vector<int> grants;

 private:
  void Listen() {
    orvix::CoreHandler::OnGameActionEvent().Add([this](orvix::ActionData action) { actions.push_back(action); });
    // One entry per grant, summed over its rewards: quest 11 claimed with a multiplier of 2 adds a
    // single 22.
    orvix::RewardConsumer::onRewardConsumed().Add([this](const orvix::ConsumedRewards& gave) {
      int coins = 0;
      for (const auto& entry : gave.list) coins += entry->Amount();
      grants.push_back(coins);
    });
  }
};

// A quest definition in the asset's JSON; `more` adds members.
inline std::string QuestJson(int id, int groupId, const std::string& more = "") {
  return R"({"id": )" + std::to_string(id) + R"(, "name": "Q)" + std::to_string(id) + R"(", "groupId": )" +
         std::to_string(groupId) + R"(, "reward": {"id": )" + std::to_string(id + 10000) +
         R"(, "name": "R", "currencies": [{"contentId": 1001, "amount": {"min": )" + std::to_string(id) +
         R"(, "max": )" + std::to_string(id) + "}}]}" + (more.empty() ? "" : ", " + more) + "}";
}

inline std::string GroupJson(int id, const std::string& more = "") {
  return R"({"id": )" + std::to_string(id) + R"(, "name": "G)" + std::to_string(id) + R"(")" +
         (more.empty() ? "" : ", " + more) + "}";
}

// A requirement of `count` of one action, its first argument matched by a currency pattern.
inline std::string Requires(int actionId, int count, int currency = -1) {
  return R"("require": {"action": {"id": )" + std::to_string(actionId) +
         R"(, "actionParams": [{"type": "Currency", "content": )" + std::to_string(currency) +
         R"(}, {}, {}]}, "count": )" + std::to_string(count) + "}";
}

}  // namespace quest_test
