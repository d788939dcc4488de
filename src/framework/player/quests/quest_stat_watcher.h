#pragma once

#include <memory>
#include <string>

#include "framework/data/save/base_user_data.h"

namespace orvix {

class Quest;
class UserQuest;

// Keeps one stat quest in step with its user stat: listens on the profile's scope of that stat for as long as it
// lives, and stops when it is dropped.
class QuestStatWatcher {
 public:
  QuestStatWatcher(UserQuest& part, std::shared_ptr<Quest> quest, int statId);
  ~QuestStatWatcher();
  QuestStatWatcher(const QuestStatWatcher&) = delete;
  QuestStatWatcher& operator=(const QuestStatWatcher&) = delete;

  // Subscribes and brings the quest up to the stat at once; nothing once the profile is gone.
  void Start();
  int StatId() const { return statId_; }

 private:
  void OnStatChanged(BaseUserData& profile);
  BaseUserData::Handler Handler();

  UserQuest& part_;
  std::weak_ptr<Quest> quest_;
  int statId_;
  std::weak_ptr<BaseUserData> profile_;
};

}  // namespace orvix
