/*
 * Counts play time, draws today's slots from the definitions and pays them out one by one. Play
 * time is onlineDuration plus the span since onlineTime, and Accumulate folds that span in before
 * a claim, at a pause and at logout or quit. RunNewDayLogin redraws the slots through
 * UpdateNewDay, moves the deadline and then raises onRefreshed, while ClaimReward raises
 * onRewardClaimed. With cloud storage on, those two events reach OnRefreshed and OnRewardClaimed,
 * which copy the state into the player's document; OnRemoteDataSync carries the document's state
 * back.
 */
#include "framework/player/online_rewards/user_online_reward.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/data/layers/layer_detail.h"
#include "framework/data/navigation/online_reward_asset.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/data/save/local_data.h"
#include "framework/foundation/collections/list_ext.h"
#include "framework/player/document_writes.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/rewards/reward_consumer.h"
#include "framework/startup/global_config.h"

namespace orvix {
namespace {

constexpr const char* kOnlineReward = "OnlineReward";

// A missing config counts as cloud storage being off.
bool StoreRemoteData() {
  GlobalConfig* config = GlobalConfig::Ins();
  return config && config->StoreRemoteData();
}

// One of the candidates, uniformly; empty entries of a hand-edited asset are never drawn.
std::shared_ptr<RewardDetail> Draw(const std::vector<std::shared_ptr<RewardDetail>>& candidates) {
  std::vector<std::shared_ptr<RewardDetail>> present;
  for (const auto& candidate : candidates) {
    if (candidate) present.push_back(candidate);
  }
  // UpdateNewDay takes a null result as "no slot for this definition today".
  return ListExt::Random(present);
}

// The candidates of a definition for today: the layer's entry for it, else its own.
const std::vector<std::shared_ptr<RewardDetail>>& CandidatesOf(const OnlineRewardDetail& detail,
                                                               const std::shared_ptr<LayerDetail>& layer) {
  // The result is a reference into the layer's entry or the definition, so the caller has to keep
  // both alive while it reads the list. The first entry with a matching id decides, even when its
  // list is empty: the definition's own rewards stand in for a missing entry, not for an empty
  // one.
  if (layer) {
    for (const auto& entry : layer->onlineRewards) {
      if (entry && entry->onlineRewardId == detail.id) return entry->rewards;
    }
    engine::LogWarning("OnlineReward {}: layer {} has no entry for it, so its own rewards are drawn", detail.id,
                       layer->id);
  }
  return detail.rewards;
}

}  // namespace

void UserOnlineReward::Reflect(engine::TypeInfo<UserOnlineReward>& type) {
  type.Base<RemotableUserData<remotedata::FirestoreUserData>>()
      .Field("firstTimeReceive", &UserOnlineReward::firstTimeReceive)
      .Field("onlineDuration", &UserOnlineReward::onlineDuration)
      .Field("layerId", &UserOnlineReward::layerId)
      .Field("refreshTime", &UserOnlineReward::refreshTime)
      .Field("onlineRewards", &UserOnlineReward::onlineRewards)
      .Method("UpdateOnlineDuration", &UserOnlineReward::UpdateOnlineDuration)
      .Method("ClaimReward", &UserOnlineReward::ClaimReward)
      .Method("DisableFirstTime", &UserOnlineReward::DisableFirstTime);
}

std::shared_ptr<UserOnlineReward> UserOnlineReward::Ins() { return LocalData::Get<UserOnlineReward>(); }

double UserOnlineReward::LastSeconds() const { return refreshTime.DiffSeconds(); }

const std::vector<std::shared_ptr<OnlineReward>>& UserOnlineReward::Rewards() {
  // The sorted view is built on demand and kept until someone clears it, so code that adds or
  // removes slots must clear _rewards as well. Slots are dereferenced without a check, which holds
  // because OnLoad erases null ones and the other paths insert newly made ones.
  if (_rewards.empty()) {
    for (const auto& [id, slot] : onlineRewards) _rewards.push_back(slot);
    ListExt::SortAsc(_rewards, [](const std::shared_ptr<OnlineReward>& slot) {
      std::shared_ptr<OnlineRewardDetail> detail = slot->Detail();
      return detail ? detail->minutes : 0;
    });
  }
  return _rewards;
}

std::shared_ptr<OnlineReward> UserOnlineReward::CurrentReward() {
  for (const auto& slot : Rewards()) {
    if (!slot->claimed) return slot;
  }
  return nullptr;
}

void UserOnlineReward::Accumulate(bool moveStart) {
  engine::DateTime now = engine::time::Now();
  // With 100 seconds counted and onlineTime 40 seconds ago, the total becomes 140. If moveStart is
  // false the start stays where it was, and another call would add the same 40 seconds again.
  onlineDuration += static_cast<float>(now.SecondsSince(onlineTime));
  if (moveStart) onlineTime = now;
}

void UserOnlineReward::UpdateOnlineDuration() {
  Accumulate(true);
  dirty = true;
}

void UserOnlineReward::ClaimReward() {
  // The running span is folded in first, so the check below sees play time up to this moment and
  // not just up to the last count.
  Accumulate(true);
  std::shared_ptr<OnlineReward> slot = CurrentReward();
  if (!slot) return;
  std::shared_ptr<OnlineRewardDetail> detail = slot->Detail();
  // Reaching the limit exactly is enough: if Seconds() gives 900, a duration of 899.5 returns here
  // and 900 goes on to the claim.
  if (!detail || onlineDuration < static_cast<float>(detail->Seconds())) return;
  onlineTime = engine::time::Now();
  // Time beyond the slot's minutes does not count toward the next one.
  onlineDuration = 0;
  slot->claimed = true;
  // Written at once, as the grant below is: a slot paid out is never paid again after the process dies.
  SaveAndNotify();
  // The slot is already marked claimed, so OnRewardClaimed copies the claim into the document. The
  // local shared_ptr keeps the slot alive even if a listener clears the lists.
  onRewardClaimed.Raise(*slot);
  if (slot->Reward) RewardConsumer::ConsumeReward(*slot->Reward, 1);
}

void UserOnlineReward::DisableFirstTime() {
  firstTimeReceive = false;
  dirty = true;
}

// The coroutine gets a shared_ptr from Ins() rather than a bare this, so the part stays alive
// while the login goes on without waiting for it.
engine::Task<> UserOnlineReward::UpdateNewDayLogin() { return RunNewDayLogin(Ins()); }

engine::Task<> UserOnlineReward::RunNewDayLogin(std::shared_ptr<UserOnlineReward> self) {
  if (!self) co_return;
  engine::DateTime deadline = co_await self->refreshTime.GetTime(UserData::UserId());
  // A deadline equal to the current time counts as passed.
  if (deadline > engine::time::Now()) co_return;
  self->UpdateNewDay();
  // This has to finish before onRefreshed is raised, because OnRefreshed reads
  // refreshTime.LocalTime() to write the next deadline into the document.
  co_await self->refreshTime.UpdateTimeByDay(UserData::UserId(), 1);
  self->DirtyAndNotify();
  self->onRefreshed.Raise();
}

void UserOnlineReward::UpdateLogin() {
  // Only the request matters: it refreshes the cached answer of the timer service.
  refreshTime.GetTime(UserData::UserId());
}

void UserOnlineReward::UpdateNewDay() {
  onlineTime = engine::time::Now();
  onlineDuration = 0;
  firstTimeReceive = true;
  // Both the view and the map are emptied before the asset is looked up, so a missing asset leaves
  // no slots from the day before.
  _rewards.clear();
  onlineRewards.Clear();
  // -1 stands for "no layer"; OnLoad and OnRemoteDataSync skip the layer lookup for it.
  layerId = -1;
  OnlineRewardAsset* asset = OnlineRewardAsset::Ins();
  if (!asset) {
    engine::LogWarning("UserOnlineReward: there is no OnlineRewardAsset, so no online rewards today");
    return;
  }
  std::shared_ptr<LayerDetail> layer = asset->GetActiveLayer();
  if (layer) layerId = layer->id;
  for (const auto& detail : asset->onlineRewards) {
    if (!detail) continue;
    std::shared_ptr<RewardDetail> reward = Draw(CandidatesOf(*detail, layer));
    if (!reward) {
      engine::LogWarning("OnlineReward {} has no reward to draw, so it has no slot today", detail->id);
      continue;
    }
    // Slots are keyed by definition id, so of two definitions sharing an id the later one takes
    // the slot.
    onlineRewards[detail->id] = std::make_shared<OnlineReward>(detail->id, reward);
  }
}

// Sends onlineDuration as last counted. The span since onlineTime is not included, which is why
// Logout and OnQuit call Accumulate beforehand.
void UserOnlineReward::SyncOnlineDuration() {
  if (!StoreRemoteData()) return;
  DocumentWrites writes(*this);
  if (!writes) return;
  remotedata::FirestoreUserData& record = writes.Record();
  // A document without this record gets a full one with the layer and slots, not just a duration.
  if (!record.OnlineReward) record.OnlineReward = ToRemote();
  record.OnlineReward->DurationTime = WholeSeconds();
  writes.Queue(kOnlineReward, *record.OnlineReward);
  record.UploadData();
}

void UserOnlineReward::Logout() {
  // The start moves too, so that play after a logout is not counted twice.
  Accumulate(true);
  dirty = true;
  SyncOnlineDuration();
}

void UserOnlineReward::OnLoad() {
  RemotableUserData::OnLoad();
  // onlineTime is not saved, so counting restarts here and the time the game was closed adds
  // nothing.
  onlineTime = engine::time::Now();
  OnlineRewardAsset* asset = OnlineRewardAsset::Ins();
  std::shared_ptr<LayerDetail> layer = asset && layerId != -1 ? asset->GetLayerById(layerId) : nullptr;
  // Ids to drop are collected first and erased after the loop, so the map is not changed while it
  // is being walked.
  std::vector<std::int32_t> gone;
  for (const auto& [id, slot] : onlineRewards) {
    if (slot) slot->Reward = FindReward(layer, slot->id, slot->rewardId);
    // A slot the designer has since removed is dropped rather than failing the whole part.
    if (!slot || !slot->Reward) gone.push_back(id);
  }
  for (std::int32_t id : gone) {
    engine::LogWarning("OnlineReward {}: its saved reward no longer exists, so the slot is dropped", id);
    onlineRewards.Erase(id);
  }
  if (!StoreRemoteData()) return;
  // The handlers capture a bare this, so they are registered together with lifetime_, a token this
  // object owns.
  onRefreshed.Add([this] { OnRefreshed(); }, lifetime_);
  onRewardClaimed.Add([this](OnlineReward& slot) { OnRewardClaimed(slot); }, lifetime_);
}

void UserOnlineReward::OnPause() {
  RemotableUserData::OnPause();
  Accumulate(true);
  // The pause save writes only dirty parts.
  dirty = true;
}

void UserOnlineReward::OnQuit() {
  RemotableUserData::OnQuit();
  Accumulate(false);
  SyncOnlineDuration();
}

std::shared_ptr<RewardDetail> UserOnlineReward::FindReward(const std::shared_ptr<LayerDetail>& layer,
                                                           int onlineRewardId, int rewardId) {
  OnlineRewardAsset* asset = OnlineRewardAsset::Ins();
  if (!asset) return nullptr;
  // Without a layer the search goes straight to the definition's own rewards.
  std::shared_ptr<RewardDetail> reward = layer ? asset->FindReward(layer, onlineRewardId, rewardId) : nullptr;
  // The daily draw falls back to the definition's own rewards where the layer has no entry.
  return reward ? reward : asset->FindReward(onlineRewardId, rewardId);
}

remotedata::RewardOnlineRewardData UserOnlineReward::ToRemote(const OnlineReward& slot) {
  remotedata::RewardOnlineRewardData entry(slot.id, slot.rewardId);
  // The constructor receives just the two ids, so the claim has to be copied separately.
  entry.Claimed = slot.claimed;
  return entry;
}

remotedata::RemoteOnlineReward UserOnlineReward::ToRemote() const {
  remotedata::RemoteOnlineReward record;
  record.LayerId = layerId;
  // The slot map is created even when there are no slots, so the record holds an empty map rather
  // than none. DurationTime is left to the callers: OnRefreshed sets 0, the others WholeSeconds().
  record.Datas.emplace();
  for (const auto& [id, slot] : onlineRewards) record.Datas->Set(std::to_string(id), ToRemote(*slot));
  return record;
}

// The document stores whole seconds, and a duration beyond the 32-bit range is held at its limit
// instead of overflowing.
std::int32_t UserOnlineReward::WholeSeconds() const { return engine::SaturatingCast<std::int32_t>(onlineDuration); }

void UserOnlineReward::OnRefreshed() {
  DocumentWrites writes(*this);
  if (!writes) return;
  remotedata::RemoteOnlineReward record = ToRemote();
  record.NextRefreshTime = remotedata::Timestamp(refreshTime.LocalTime());
  record.DurationTime = 0;
  // The whole record is replaced, so the previous day's slots and claims do not survive in it.
  writes.Record().OnlineReward = record;
  writes.Queue(kOnlineReward, record);
}

void UserOnlineReward::OnRewardClaimed(OnlineReward& slot) {
  DocumentWrites writes(*this);
  if (!writes) return;
  std::optional<remotedata::RemoteOnlineReward>& record = writes.Record().OnlineReward;
  // With no record there is nothing to update here; when one is first built, ToRemote takes the
  // claim from the slot itself.
  if (!record) return;
  if (!record->Datas) record->Datas.emplace();
  // A slot the record lacks is added with its claim, so that no sync hands the claim back.
  record->Datas->Set(std::to_string(slot.id), ToRemote(slot));
  // Matches the reset of onlineDuration in ClaimReward.
  record->DurationTime = 0;
  writes.Queue(kOnlineReward, *record);
}

void UserOnlineReward::OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData> remoteData) {
  remotedata::RemoteOnlineReward record = ToRemote();
  record.DurationTime = WholeSeconds();
  remoteData->OnlineReward = record;
  DocumentWrites(remoteData).Queue(kOnlineReward, record);
}

// The document wins: its deadline, layer, duration and claims replace the local ones. Local slots
// that it does not mention are kept as they are.
void UserOnlineReward::OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> remoteData) {
  if (!remoteData->OnlineReward) {
    OnRemoteDataCreated(remoteData);
    return;
  }
  const remotedata::RemoteOnlineReward& record = *remoteData->OnlineReward;
  refreshTime.SetLocalTime(record.NextRefreshTime.Local());
  // Set before the slots are walked, because the layer decides where FindReward looks first.
  layerId = record.LayerId;
  onlineDuration = static_cast<float>(record.DurationTime);
  OnlineRewardAsset* asset = OnlineRewardAsset::Ins();
  std::shared_ptr<LayerDetail> layer = asset && layerId != -1 ? asset->GetLayerById(layerId) : nullptr;
  // A record without slots has still delivered its deadline, layer and duration by this point.
  if (!record.Datas) return;
  for (const auto& [key, entry] : *record.Datas) {
    std::shared_ptr<OnlineReward> slot = onlineRewards.Contains(entry.Id) ? onlineRewards[entry.Id] : nullptr;
    if (!slot) {
      // An entry whose definition is no longer in the asset creates no slot.
      if (!asset || !asset->Find(entry.Id)) continue;
      std::shared_ptr<RewardDetail> reward = FindReward(layer, entry.Id, entry.RewardId);
      if (!reward) {
        engine::LogWarning("OnlineReward {}: the document's reward {} does not exist, so the slot is skipped", entry.Id,
                           entry.RewardId);
        continue;
      }
      slot = std::make_shared<OnlineReward>(entry.Id, reward);
      onlineRewards[entry.Id] = slot;
      // The sorted view is built again with the new slot.
      _rewards.clear();
    }
    // Applies to existing and newly added slots alike, and the entry's value is taken whether it
    // is true or false.
    slot->claimed = entry.Claimed;
  }
}

}  // namespace orvix
