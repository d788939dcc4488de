#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "framework/data/save/remotable/remotable_user_data.h"
#include "framework/online/cloud/user/firestore_user_data.h"
#include "framework/online/timers/synchronizable_time.h"
#include "framework/player/online_rewards/online_reward.h"

namespace orvix {

class LayerDetail;

// The player's online-time rewards: one slot a day per online-reward definition, earned one after another in
// ascending order of minutes, each after its minutes of play counted from the previous claim. Time in the
// background between a pause and the next count is play time too. Reset at the first login of each day, and
// mirrored to "OnlineReward" of the player's document while cloud storage is on.
class UserOnlineReward : public RemotableUserData<remotedata::FirestoreUserData> {
 public:
  // The timer id of the daily reset's deadline.
  static constexpr std::int32_t kOnlineRewardTime = 99999999;

  static void Reflect(engine::TypeInfo<UserOnlineReward>& type);

  static std::shared_ptr<UserOnlineReward> Ins();

  bool FirstTimeReceive() const { return firstTimeReceive; }
  float OnlineDuration() const { return onlineDuration; }
  // Seconds until the next daily reset; negative once it is due.
  double LastSeconds() const;
  // Today's slots, ascending by minutes.
  const std::vector<std::shared_ptr<OnlineReward>>& Rewards();
  // The first slot of Rewards not yet claimed; null when every slot is claimed.
  std::shared_ptr<OnlineReward> CurrentReward();

  // Brings the play time up to now.
  void UpdateOnlineDuration();
  // Claims the current slot once its minutes of play are reached; nothing before then.
  void ClaimReward();
  void DisableFirstTime();
  // The daily reset, when its deadline has passed; the login starts it and does not wait.
  engine::Task<> UpdateNewDayLogin();
  // Asks for the deadline, so that the timer service's answer is cached; nothing else.
  void UpdateLogin();
  // Clears the play time and draws today's slots.
  void UpdateNewDay();
  // Writes the play time to the player's document and sends every pending write of it now.
  void SyncOnlineDuration();
  void Logout();

  void OnLoad() override;
  void OnPause() override;
  void OnQuit() override;
  void OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;
  void OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;

  // The document writers, hooked at load while cloud storage is on.
  void OnRefreshed();
  void OnRewardClaimed(OnlineReward& slot);

  bool firstTimeReceive = true;
  float onlineDuration = 0;
  std::int32_t layerId = -1;
  SynchronizableTime refreshTime{kOnlineRewardTime};
  engine::OrderedMap<std::int32_t, std::shared_ptr<OnlineReward>> onlineRewards;

  // Not saved.
  std::vector<std::shared_ptr<OnlineReward>> _rewards;
  engine::DateTime onlineTime;
  engine::Event<> onRefreshed;
  engine::Event<OnlineReward&> onRewardClaimed;

 private:
  static engine::Task<> RunNewDayLogin(std::shared_ptr<UserOnlineReward> self);
  // Adds the play time since onlineTime; moving onlineTime to now unless told not to.
  void Accumulate(bool moveStart);
  // The bundle of a slot: the layer's entry first, else the definition's own.
  static std::shared_ptr<RewardDetail> FindReward(const std::shared_ptr<LayerDetail>& layer, int onlineRewardId,
                                                  int rewardId);
  // The document's record as the part stands now; NextRefreshTime is left at today's midnight.
  remotedata::RemoteOnlineReward ToRemote() const;
  static remotedata::RewardOnlineRewardData ToRemote(const OnlineReward& slot);
  std::int32_t WholeSeconds() const;

  std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace orvix
