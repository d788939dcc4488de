/*
 * Runs the fortune path: it picks the next chest, works out its reward, presents it, and draws the
 * places and bar along the streak. CheckFortuneReward does the opening: choose and save the chest,
 * take its reward, mark the first-time reward as given, show the popup, then move the streak goal
 * on. The drawing methods use the same choice without recording it. Save data holds the chests
 * used in the cycle and those whose first reward was given, while user properties hold the streak
 * numbers.
 */
#include "game/meta/fortune/fortune_handler.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/screens/results/show_reward_popup.h"
#include "game/state/reward_helper.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

// Serves both as the number of wins between chests and as the customIndex of a handler that shows
// the longer path of kPathLength places. A customIndex of 0 means the short stretch.
constexpr int kStreakStep = 3;
constexpr int kPathLength = 6;
constexpr float kRewardStatusDelay = 2.f;
constexpr float kSecondTriggerAbove = 0.6f;

const std::vector<std::shared_ptr<FortunePathConfig>>* Chests() {
  GameConfig* config = GameConfig::Ins();
  return config ? &config->fortuneConfigs : nullptr;
}

// A chest's id is used as its position in the config list, so the two must agree. An id out of
// range gives null.
std::shared_ptr<FortunePathConfig> ChestAt(int id) {
  const auto* chests = Chests();
  if (!chests || id < 0 || id >= static_cast<int>(chests->size())) return nullptr;
  return (*chests)[static_cast<std::size_t>(id)];
}

// A list that was never created counts as empty.
bool Holds(const std::optional<std::vector<int>>& list, int id) {
  return list && std::find(list->begin(), list->end(), id) != list->end();
}

std::vector<int>& ListOf(std::optional<std::vector<int>>& list) {
  if (!list) list.emplace();
  return *list;
}

// The first chest the cycle has not used; a used-up cycle starts again at 0.
int ChooseFortuneId(UserSaveData& record) {
  // Refers to the same list that Holds reads below, and creates it if absent. With chests 0 to 3
  // and 0 and 1 used, the result is 2; with all four used, the list is emptied and the result is
  // 0.
  std::vector<int>& used = ListOf(record.preFortuneStreak);
  int id = -1;
  if (const auto* chests = Chests()) {
    for (const std::shared_ptr<FortunePathConfig>& chest : *chests) {
      if (chest && !Holds(record.preFortuneStreak, chest->fortuneId)) {
        id = chest->fortuneId;
        break;
      }
    }
  }
  if (id < 0) {
    used.clear();
    id = 0;
  }
  return id;
}

// A copy, because GetFortuneReward changes the amount and must not write that into the shared
// config. No reward gives a new detail instead of null.
std::shared_ptr<orvix::RewardDetail> CopyOf(const std::shared_ptr<orvix::RewardDetail>& reward) {
  if (!reward) return orvix::NewRewardDetail();
  return std::static_pointer_cast<orvix::RewardDetail>(reward->Clone());
}

int AmountOf(const std::shared_ptr<orvix::RewardDetail>& reward, int rewardIndex) {
  if (!reward || rewardIndex < 0 || rewardIndex >= static_cast<int>(reward->Rewards().size())) return 0;
  return reward->Rewards()[static_cast<std::size_t>(rewardIndex)].Amount();
}

}  // namespace

void FortuneHandler::Reflect(engine::TypeInfo<FortuneHandler>& type) {
  type.Base<engine::Component>()
      .Field("rewards", &FortuneHandler::rewards)
      .Field("uIProgressBar", &FortuneHandler::uIProgressBar)
      .Field("progressDuration", &FortuneHandler::progressDuration)
      .Field("customIndex", &FortuneHandler::customIndex)
      .Field("showProgress", &FortuneHandler::showProgress)
      .Method("SetProgress", &FortuneHandler::SetProgress)
      .Method("SetRewardStatus", &FortuneHandler::SetRewardStatus);
}

std::shared_ptr<FortunePathConfig> FortuneHandler::GetFortuneConfig() {
  UserSaveData* record = UserSaveData::Ins();
  const auto* chests = Chests();
  if (!record || !chests || chests->empty()) {
    engine::LogWarning("The fortune path has no chest to open");
    return nullptr;
  }
  int id = ChooseFortuneId(*record);
  // Recording the choice is what makes the next call move on to another chest, and saving at once
  // keeps it when the game is closed.
  ListOf(record->preFortuneStreak).push_back(id);
  record->Save();
  return ChestAt(id);
}

// Looks ahead without recording the chest, so repeated calls agree. Once a cycle is used up,
// though, it empties the list in memory, without saving.
int FortuneHandler::GetFortuneIndex() {
  UserSaveData* record = UserSaveData::Ins();
  return record ? ChooseFortuneId(*record) : 0;
}

std::shared_ptr<orvix::RewardDetail> FortuneHandler::GetFortuneReward(const FortunePathConfig& config) {
  int id = config.fortuneId;
  std::shared_ptr<FortunePathConfig> chest = ChestAt(id);
  const FortunePathConfig& source = chest ? *chest : config;
  UserSaveData* record = UserSaveData::Ins();
  std::shared_ptr<orvix::RewardDetail> reward;
  int amount = 0;
  // A chest whose first reward was already given pays the base reward with one remote amount
  // common to all chests. Otherwise it pays the first-time reward with the amount of its own
  // remote key.
  if (record && Holds(record->fortuneRewarded, id)) {
    reward = CopyOf(source.baseReward);
    amount = orvix::RemoteConfig::GetInt(RemoteDefine::kFortunePathRewardNormal, AmountOf(reward, 0));
  } else {
    reward = CopyOf(source.firstReward);
    amount = GetFirstRewardValue(id, 0);
  }
  // Only the first item takes the amount; further items stay as configured.
  if (!reward->Rewards().empty()) RewardHelper::ChangeData(reward->Rewards().front(), amount);
  return reward;
}

int FortuneHandler::GetFirstRewardValue(int fortuneId, int rewardIndex) {
  static constexpr const char* kKeys[] = {RemoteDefine::kFortunePathRewardFirst, RemoteDefine::kFortunePathRewardSecond,
                                          RemoteDefine::kFortunePathRewardThird,
                                          RemoteDefine::kFortunePathRewardFourth};
  // There is one key for each of the first four chests, so id 2 reads the third key. Other ids
  // give 0, even when the config has such a chest.
  if (fortuneId < 0 || fortuneId >= static_cast<int>(std::size(kKeys))) return 0;
  std::shared_ptr<FortunePathConfig> chest = ChestAt(fortuneId);
  int fallback = chest ? AmountOf(chest->firstReward, rewardIndex) : 0;
  return orvix::RemoteConfig::GetInt(kKeys[fortuneId], fallback);
}

void FortuneHandler::UpdateFortuneReward(const FortunePathConfig& config) {
  UserSaveData* record = UserSaveData::Ins();
  if (!record || Holds(record->fortuneRewarded, config.fortuneId)) return;
  ListOf(record->fortuneRewarded).push_back(config.fortuneId);
  // This second list lets SetRewardDetail still show the first-time reward on an opened place,
  // after fortuneRewarded has switched GetFortuneReward to the base reward.
  ListOf(record->preFortuneFirstReward).push_back(config.fortuneId);
  // Saved with the chest's choice, so that a game closed while the chest is presented cannot pay it a second time.
  record->Save();
}

std::shared_ptr<orvix::RewardDetail> FortuneHandler::CheckFortuneReward(engine::Sequence ss) {
  std::shared_ptr<FortunePathConfig> config = GetFortuneConfig();
  std::shared_ptr<orvix::RewardDetail> reward;
  if (config) {
    // Taken before the chest is marked, so that a first opening today pays the first-time reward.
    reward = GetFortuneReward(*config);
    UpdateFortuneReward(*config);
    // The popup holds the caller's sequence while it is open and grants the chest when tapped.
    ShowRewardPopup::Show(reward, UseSecondFortuneTrigger() ? ShowRewardTrigger::fortune2 : ShowRewardTrigger::fortune1,
                          ss);
  }
  // The goal moves on by one step even when no chest could be chosen.
  UserProperty::SetMaxFortuneStreak(UserProperty::maxFortuneStreak().AsInt() + kStreakStep);
  return reward;
}

bool FortuneHandler::UseSecondFortuneTrigger() const {
  // The bar's percent as it stands at the call decides the trigger; without a bar it is the first
  // one.
  return uIProgressBar && uIProgressBar->percent > kSecondTriggerAbove;
}

void FortuneHandler::SetRewardStatus() {
  // A call made while an earlier refresh is waiting replaces it, so one refresh runs, counted from
  // the last call.
  rewardStatus_.Kill();
  engine::Handle<FortuneHandler> self(*this);
  rewardStatus_ = engine::tween::DelayedCall(kRewardStatusDelay,
                                             [self] {
                                               // The handle is tested because the handler may be
                                               // gone when the delay ends.
                                               if (self) self->RefreshChecks();
                                             })
                      .InRealTime()
                      .SetTarget(*this);
}

void FortuneHandler::RefreshChecks() {
  for (auto node = rewards.rbegin(); node != rewards.rend(); ++node) {
    if (*node) (*node)->SetData();
  }
}

void FortuneHandler::SetProgress() {
  int current = UserProperty::curFortuneStreak().AsInt();
  float p = 0;
  if (customIndex == 0) {
    // The share of the current step that is done: with a goal of 6 and a streak of 5, (5 - 3) / 3
    // is about 0.67.
    p = static_cast<float>(current - (UserProperty::maxFortuneStreak().AsInt() - kStreakStep)) / kStreakStep;
  } else if (customIndex == kStreakStep) {
    // The same over six places: with the path ending at 12 and a streak of 9, (9 - 6) / 6 = 0.5.
    // Any other customIndex leaves p at 0.
    p = static_cast<float>(current - (UserProperty::customFortuneStreak().AsInt() - kPathLength)) / kPathLength;
  }
  // Only an animated change is remembered, as the value from which SetLastProgress draws the bar.
  if (progressDuration > 0) UserProperty::SetLastFortuneProgress(p);
  if (uIProgressBar) uIProgressBar->SetPercent(p, progressDuration, 0, nullptr);
}

void FortuneHandler::SetLastProgress() {
  // A full bar belongs to a chest already reached, so the next showing starts from empty.
  if (UserProperty::LastFortuneProgress().AsFloat() >= 1) UserProperty::SetLastFortuneProgress(0.f);
  if (uIProgressBar) uIProgressBar->SetPercent(UserProperty::LastFortuneProgress().AsFloat());
}

void FortuneHandler::SetFortuneRewards() {
  int last = 0;
  if (customIndex == kStreakStep) {
    int max = UserProperty::maxFortuneStreak().AsInt();
    // Moves the path on by one length when the goal has passed its end: an end of 6 with a goal of
    // 9 becomes 12, while a goal of 12 leaves 12 as it is.
    if (UserProperty::customFortuneStreak().AsInt() < max) {
      UserProperty::SetCustomFortuneStreak(UserProperty::customFortuneStreak().AsInt() + kPathLength);
    }
    last = UserProperty::customFortuneStreak().AsInt();
  } else if (customIndex == 0) {
    last = UserProperty::maxFortuneStreak().AsInt();
  } else {
    return;
  }
  // Labels count down from the last place: an end of 12 over six places gives 7 to 12 in list
  // order. A missing place still uses up its number.
  int label = last;
  for (auto node = rewards.rbegin(); node != rewards.rend(); ++node, --label) {
    if (*node) (*node)->SetFortuneIndex(label);
  }
  // A pass of its own, so that each place has its new index before any of them draws.
  for (const engine::Handle<UIFortuneReward>& node : rewards) {
    if (node) node->SetData();
  }
}

void FortuneHandler::SetRewardDetail() {
  const int next = GetFortuneIndex();
  const auto* chests = Chests();
  const int count = chests ? static_cast<int>(chests->size()) : 0;
  if (count == 0) return;
  int unopened = 0;
  for (const engine::Handle<UIFortuneReward>& node : rewards) {
    if (!node || !node->uiReward) continue;
    // The short stretch leads to one chest, so all of its places show the next one.
    if (customIndex == 0) {
      if (std::shared_ptr<FortunePathConfig> chest = ChestAt(next)) ShowFirstReward(*node, GetFortuneReward(*chest));
      continue;
    }
    if (customIndex != kStreakStep) continue;
    if (node->IsOpened()) {
      // An opened place shows the chest before the next one, held at 0 when next is 0.
      std::shared_ptr<FortunePathConfig> taken = ChestAt(std::max(0, next - 1));
      if (!taken) continue;
      UserSaveData* record = UserSaveData::Ins();
      bool firstGiven = record && Holds(record->preFortuneFirstReward, taken->fortuneId);
      ShowFirstReward(*node, firstGiven ? taken->firstReward : GetFortuneReward(*taken));
      continue;
    }
    // Unopened places take the coming chests in turn. With next at 3 and four chests, the first
    // shows chest 3 and the second, past the end, chest 0.
    int id = next + unopened;
    ++unopened;
    std::shared_ptr<FortunePathConfig> chest = ChestAt(id < count ? id : 0);
    if (chest) ShowFirstReward(*node, GetFortuneReward(*chest));
  }
}

void FortuneHandler::ShowFirstReward(UIFortuneReward& node, const std::shared_ptr<orvix::RewardDetail>& reward) {
  if (!node.uiReward || !reward || reward->Rewards().empty()) return;
  node.uiReward->SetData(reward->Rewards().front());
}

void FortuneHandler::OnCreate() {
  // Places set beforehand are kept; otherwise they are gathered from the children, whose order
  // then decides the labels.
  if (!rewards.empty()) return;
  for (UIFortuneReward* node : Owner().GetComponentsInChildren<UIFortuneReward>(true)) rewards.emplace_back(*node);
}

void FortuneHandler::OnEnable() {
  // Goes first because it may move the end of the path, which SetProgress measures against.
  SetFortuneRewards();
  SetRewardDetail();
  if (showProgress) SetProgress();
}

void FortuneHandler::Start() {
  // A handler that does not show new progress puts its bar at the remembered value instead,
  // passing no duration.
  if (!showProgress) SetLastProgress();
}

}  // namespace game
