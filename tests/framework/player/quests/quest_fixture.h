#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/rewards/consumed_rewards.h"
#include "framework/data/save/save_parts.h"
#include "framework/player/quests/quest_hooks.h"
#include "framework/player/quests/user_quest.h"

namespace quest_test {

// Stands in for the profile: user stats by id, each change told on the stat's scope.
class StatsProfile : public orvix::BaseUserData {
 public:
  void SetStat(int statId, std::int64_t value) {
    stats[statId] = value;
    Notify({std::to_string(statId)});
  }
  std::size_t HandlersOn(int statId) { return provider.HandlersByScope(std::to_string(statId)).size(); }

  std::map<int, std::int64_t> stats;
};

struct Grant {
  int rewardId;
  int multiply;
  bool operator==(const Grant&) const = default;
};

// Records every scope a part notifies.
class ScopeLog : public orvix::IObserver {
 public:
  void OnNotify(orvix::IObservable&, std::span<const std::string> scopes) override {
    for (const std::string& scope : scopes) heard.push_back(scope);
    if (scopes.empty()) heard.push_back("");
  }
  std::vector<std::string> heard;
};

// A player with quests over the test's own quest asset; the hub's entry goes straight to the quests, as the hub
// hands every action to them first, and grants are only noted.
class QuestTest : public save_test::SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    engine::time::SetNow(engine::DateTime::FromCivil(2026, 3, 2, 10, 0), 0);
    InstallHooks();
  }

  void RestartPlayer() {
    Restart();
    InstallHooks();
  }

  void InstallHooks() {
    orvix::QuestHooks hooks;
    hooks.doAction = [this](orvix::ActionData action, std::int64_t value) {
      actions.push_back(action);
      orvix::UserQuest::DoAction(action, value);
    };
    hooks.consumeReward = [this](const orvix::RewardDetail& reward, int multiply) {
      grants.push_back({reward.id, multiply});
      return &consumed;
    };
    hooks.profile = [this] { return std::static_pointer_cast<orvix::BaseUserData>(profile); };
    hooks.stat = [this](int statId) { return profile->stats[statId]; };
    hooks.userId = [] { return std::string("u1"); };
    orvix::SetQuestHooks(std::move(hooks));
  }

  void WriteQuests(const std::string& groups, const std::string& quests) {
    WriteContent("GameAssets/QuestAsset.json", R"({"groups": [)" + groups + R"(], "datas": [)" + quests + "]}");
  }

  static std::shared_ptr<orvix::UserQuest> Part() { return orvix::UserQuest::Ins(); }
  static std::shared_ptr<orvix::Quest> QuestOf(int detailId) { return Part()->Find(detailId); }
  static std::vector<int> QuestIdsOf(int groupId) {
    std::vector<int> ids;
    for (const auto& quest : *Part()->FindByGroup(groupId)) ids.push_back(quest->DetailId());
    return ids;
  }

  std::shared_ptr<StatsProfile> profile = std::make_shared<StatsProfile>();
  std::vector<orvix::ActionData> actions;
  std::vector<Grant> grants;
  orvix::ConsumedRewards consumed;
};

// A quest definition in the asset's JSON; `more` adds members.
inline std::string QuestJson(int id, int groupId, const std::string& more = "") {
  return R"({"id": )" + std::to_string(id) + R"(, "name": "Q)" + std::to_string(id) + R"(", "groupId": )" +
         std::to_string(groupId) + R"(, "reward": {"id": )" + std::to_string(id + 10000) + R"(, "name": "R"})" +
         (more.empty() ? "" : ", " + more) + "}";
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
