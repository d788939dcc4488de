/*
 * Names the stored fields of the online-time rewards and sets where a new record's period begins.
 */
#include "framework/online/cloud/user/remote_online_reward.h"

#include "engine/core/time.h"

namespace orvix::remotedata {

void RewardOnlineRewardData::Reflect(engine::TypeInfo<RewardOnlineRewardData>& type) {
  type.Field("Id", &RewardOnlineRewardData::Id)
      .Field("RewardId", &RewardOnlineRewardData::RewardId)
      .Field("Claimed", &RewardOnlineRewardData::Claimed);
}

void RemoteOnlineReward::Reflect(engine::TypeInfo<RemoteOnlineReward>& type) {
  type.Field("LayerId", &RemoteOnlineReward::LayerId)
      .Field("NextRefreshTime", &RemoteOnlineReward::NextRefreshTime)
      .Field("Datas", &RemoteOnlineReward::Datas)
      .Field("DurationTime", &RemoteOnlineReward::DurationTime);
}

// Made at 15:30, the record gets today's 00:00 local time, which has already passed. Without this
// it would hold the zero date.
RemoteOnlineReward::RemoteOnlineReward() : NextRefreshTime(engine::time::Now().Date()) {}

}  // namespace orvix::remotedata
