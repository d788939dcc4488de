#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/data/actions/action_data.h"

namespace orvix {

class BaseUserData;
class ConsumedRewards;
class RewardDetail;

// What the quests and achievements reach outside their own parts: the game-action hub's entry, the reward
// applier, and the profile whose stats they follow. The layer that owns each installs it at start-up; until then
// an action raised by a claim reaches nobody, a claim grants nothing and stat quests stand still.
struct QuestHooks {
  // Raises a game action through the hub, which hands it to the quests first.
  std::function<void(ActionData action, std::int64_t value)> doAction;
  // Grants a bundle `multiply` times; what it gave, or null when nothing was granted.
  std::function<ConsumedRewards*(const RewardDetail& reward, int multiply)> consumeReward;
  // The profile part on whose stat scopes (the stat id in decimal) stat quests listen.
  std::function<std::shared_ptr<BaseUserData>()> profile;
  // A user stat's value as a whole number (a float stat truncated).
  std::function<std::int64_t(int statId)> stat;
  // The key the server timers file the groups' deadlines under.
  std::function<std::string()> userId;
};

const QuestHooks& GetQuestHooks();
void SetQuestHooks(QuestHooks hooks);

}  // namespace orvix
