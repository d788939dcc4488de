#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "framework/data/actions/action_data.h"
#include "framework/data/quests/quest_asset.h"
#include "framework/data/save/remotable/remotable_user_data_group.h"
#include "framework/online/cloud/user/firestore_user_data.h"
#include "framework/player/quests/quest.h"
#include "framework/player/quests/quest_group.h"

namespace orvix {

class QuestStatWatcher;

using UserQuestBase =
    RemotableUserDataGroup<remotedata::FirestoreUserData, Quest, QuestDetail, QuestGroup, QuestGroupDetail>;
using QuestList = std::vector<std::shared_ptr<Quest>>;

// The player's quests and quest groups: game actions and user stats advance them, claims pay them, groups collect
// points, renew their quests on a deadline or on completion and open follow-up groups. Mirrored to the player's
// cloud document under "QuestGroups" while cloud storage is on. Scopes: a quest or group id in decimal, "Refresh"
// and a group id when a group's list of quests changed, and "" when an action advanced nothing.
class UserQuest : public UserQuestBase {
 public:
  static void Reflect(engine::TypeInfo<UserQuest>& type);
  static std::shared_ptr<UserQuest> Ins();

  UserQuest();
  ~UserQuest() override;

  // Advances the quests that count the action: those given, else every unclaimed quest listening to its id.
  static void DoAction(ActionData action, std::int64_t value, const QuestList* listQuest = nullptr);
  // Pays a completed, unclaimed quest `rewardMultiply` times (nothing is granted for 0 or less).
  static void DoClaim(const std::shared_ptr<Quest>& quest, int rewardMultiply);

  bool HaveReward(int groupId);
  bool HavePointReward(int groupId);
  QuestList FindByAction(int actionId);
  void UpdateQuestByStat(const std::shared_ptr<Quest>& quest, int statId);
  bool UpdateGroupCompleted(const std::shared_ptr<QuestGroup>& group);
  void RegisterStatHandler(const std::shared_ptr<Quest>& quest, int statId);
  void UnregisterStatHandler(const std::shared_ptr<Quest>& quest, int statId);

  // Drawing, refreshing and activating groups, and the quest side of the login.
  void UpdateNewGroup(const std::shared_ptr<QuestGroup>& group);
  void CreateQuestsInGroup(const std::shared_ptr<QuestGroup>& group);
  void DirtyAndNotifyRefreshGroup(const std::shared_ptr<QuestGroup>& group);
  engine::Task<> UpdateRefreshTimeAndNotify(std::shared_ptr<QuestGroup> group);
  engine::Task<> RefreshGroupByTime(std::shared_ptr<QuestGroup> group);
  QuestList ActiveQuestInGroup(const std::shared_ptr<QuestGroup>& group, const std::vector<std::int32_t>& ids);
  engine::Task<> ActiveNewGroups(std::vector<std::int32_t> ids);
  void UpdateLogin();
  engine::Task<> UpdateNewDayLogin(std::function<void()> onCompleted);

  // The cloud mirror's writers, heard on the events while cloud storage is on.
  void OnGroupActived(const std::shared_ptr<QuestGroup>& group);
  void OnGroupRefreshed(const std::shared_ptr<QuestGroup>& group);
  void OnGroupUpdated(const std::shared_ptr<QuestGroup>& group);
  void OnGroupRemoved(const std::shared_ptr<QuestGroup>& group);
  void OnGroupActiveNewQuest(const std::shared_ptr<QuestGroup>& group, const QuestList& quests);
  void OnQuestRemoved(const std::shared_ptr<Quest>& quest);
  void OnQuestUpdated(const QuestList& quests);
  void CreateRemoteQuestGroup(const std::shared_ptr<QuestGroup>& group);
  // Sends a group's new deadline to its document entry.
  void WriteRefreshTime(const std::shared_ptr<QuestGroup>& group);

  void OnLoad() override;
  bool AutoCreateNewGroup(const std::shared_ptr<QuestGroupDetail>& groupDetail) override;
  bool CanCreateData(const std::shared_ptr<QuestDetail>& detail, const std::shared_ptr<QuestGroup>& group) override;
  std::shared_ptr<Quest> CreateNew(const std::shared_ptr<QuestDetail>& detail) override;
  std::shared_ptr<QuestDetail> FindDetail(int detailId) override;
  std::vector<std::shared_ptr<QuestDetail>> FindDetailsByGroup(int groupId) override;
  bool ShouldUpdateGroup(const std::shared_ptr<QuestGroup>& group) override;
  std::shared_ptr<QuestGroup> CreateNewGroup(const std::shared_ptr<QuestGroupDetail>& groupDetail) override;
  std::shared_ptr<QuestGroupDetail> FindGroupDetail(int groupId) override;
  std::shared_ptr<QuestGroupDetail> FindGroupDetail(const std::shared_ptr<QuestDetail>& detail) override;
  std::vector<std::shared_ptr<QuestGroupDetail>> GroupDetails() override;
  void OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> document) override;
  void OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData> document) override;

  std::map<std::int32_t, std::unique_ptr<QuestStatWatcher>> statHandlers;
  engine::Event<std::shared_ptr<QuestGroup>> onGroupActived;
  engine::Event<std::shared_ptr<QuestGroup>> onGroupUpdated;
  engine::Event<std::shared_ptr<QuestGroup>> onGroupRemoved;
  engine::Event<std::shared_ptr<QuestGroup>> onGroupRefreshed;
  engine::Event<std::shared_ptr<QuestGroup>, QuestList> onGroupActiveNewQuests;
  engine::Event<std::shared_ptr<Quest>> onQuestRemoved;
  engine::Event<QuestList> onQuestUpdated;

 private:
  void AdvanceQuests(const ActionData& action, std::int64_t value, const QuestList& quests);
  void Claim(const std::shared_ptr<Quest>& quest, int rewardMultiply);
  // Takes a quest out of the part and stops it following its stat.
  void RemoveQuest(const std::shared_ptr<Quest>& quest);
  void RemoveQuestsOfGroup(int groupId);
  // The part still holds this very quest (not one drawn anew for its definition).
  bool Holds(const std::shared_ptr<Quest>& quest) const;
  std::shared_ptr<QuestGroup> ActivateGroup(const std::shared_ptr<QuestGroupDetail>& groupDetail);
  QuestList LoginDayQuests(int groupId);
  void AddRemoteWriters();
  // The loaded document, or null while the part is unbound or the document not loaded yet.
  std::shared_ptr<remotedata::FirestoreUserData> LoadedDocument();
  remotedata::RemoteQuestGroup MakeRemoteGroup(const std::shared_ptr<QuestGroup>& group);
  void SyncGroup(const remotedata::RemoteQuestGroup& entry, const std::shared_ptr<QuestGroup>& group);
  std::string UserId() const;

  std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace orvix
