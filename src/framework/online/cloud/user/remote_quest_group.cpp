/*
 * Names the stored fields of a quest and of its group, and builds a new group from its ids and
 * refresh time.
 */
#include "framework/online/cloud/user/remote_quest_group.h"

namespace orvix::remotedata {

void RemoteQuest::Reflect(engine::TypeInfo<RemoteQuest>& type) {
  type.Field("Id", &RemoteQuest::Id).Field("Claimed", &RemoteQuest::Claimed).Field("Progress", &RemoteQuest::Progress);
}

void RemoteQuestGroup::Reflect(engine::TypeInfo<RemoteQuestGroup>& type) {
  type.Field("Id", &RemoteQuestGroup::Id)
      .Field("Completed", &RemoteQuestGroup::Completed)
      .Field("Point", &RemoteQuestGroup::Point)
      .Field("LayerId", &RemoteQuestGroup::LayerId)
      .Field("NextRefreshTime", &RemoteQuestGroup::NextRefreshTime)
      .Field("PointClaimeds", &RemoteQuestGroup::PointClaimeds)
      .Field("RemovedQuests", &RemoteQuestGroup::RemovedQuests)
      .Field("Quests", &RemoteQuestGroup::Quests)
      .Field("Removed", &RemoteQuestGroup::Removed);
}

// PointClaimeds starts as an empty list, but Quests stays none until a caller fills it. The
// refresh time is taken as local time, and Timestamp turns it into UTC when it is stored.
RemoteQuestGroup::RemoteQuestGroup(std::int32_t groupId, std::int32_t layerId, engine::DateTime nextRefreshTime)
    : Id(groupId), LayerId(layerId), NextRefreshTime(nextRefreshTime), PointClaimeds(std::in_place) {}

}  // namespace orvix::remotedata
