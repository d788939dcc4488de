/*
 * Carries a stat change from the profile to the quest part, which updates the quest. Quest and
 * profile are held weakly, so the watcher keeps neither alive, but the part is a plain reference
 * and must outlive it.
 */
#include "framework/player/quests/quest_stat_watcher.h"

#include <utility>

#include "framework/player/profile/user_data.h"
#include "framework/player/quests/quest.h"
#include "framework/player/quests/user_quest.h"

namespace orvix {

QuestStatWatcher::QuestStatWatcher(UserQuest& part, std::shared_ptr<Quest> quest, int statId)
    : part_(part), quest_(std::move(quest)), statId_(statId) {}

QuestStatWatcher::~QuestStatWatcher() {
  if (std::shared_ptr<BaseUserData> profile = profile_.lock()) profile->Unsubscribe(std::to_string(statId_), Handler());
}

void QuestStatWatcher::Start() {
  std::shared_ptr<UserData> profile = UserData::Ins();
  if (!profile) return;
  profile_ = profile;
  profile->Subscribe(std::to_string(statId_), Handler(), true);
}

void QuestStatWatcher::OnStatChanged(BaseUserData&) {
  if (std::shared_ptr<Quest> quest = quest_.lock()) part_.UpdateQuestByStat(quest, statId_);
}

// Start and the destructor both build the handler here, so the one removed matches the one added.
BaseUserData::Handler QuestStatWatcher::Handler() {
  return BaseUserData::Handler::Bind(*this, &QuestStatWatcher::OnStatChanged);
}

}  // namespace orvix
