#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "framework/data/progress/progress_detail.h"
#include "framework/data/save/local_data.h"
#include "framework/data/save/remotable/remotable_user_data.h"
#include "framework/online/cloud/user/firestore_user_data.h"
#include "framework/player/progress/stat_progress_group.h"

namespace orvix {

// The player's state of every progress track, one entry per track of the progress asset. The hub opens levels
// as the watched stats move; widgets claim them. Mirrored to "Progresses" of the player's document while cloud
// storage is on.
class UserProgress : public RemotableUserData<remotedata::FirestoreUserData> {
 public:
  using TrackEvent = engine::Event<StatProgressGroup&>;

  static void Reflect(engine::TypeInfo<UserProgress>& type);
  static std::shared_ptr<UserProgress> Ins() { return LocalData::Get<UserProgress>(); }

  // Every operation taking a track id does nothing (false, null) for an unknown track.
  std::shared_ptr<StatProgressGroup> FindGroup(int groupId) const;
  void UnlockProgress(int groupId, const ProgressDetail* level);
  void UnlockProgresses(int groupId, const std::vector<std::shared_ptr<ProgressDetail>>& levels, bool premium);
  // A claim is written at once: a reward granted is never granted again after the process dies.
  void ClaimReward(int groupId, const ProgressDetail* level, bool premium);
  bool UnlockPremium(int groupId);
  std::shared_ptr<StatProgressGroup> ResetGroup(int groupId);
  void DirtyAndNotify(int groupId);

  void OnLoad() override;
  void OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;
  void OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;

  // A document entry of the track as it stands now.
  static remotedata::RemoteProgressGroup ToRemote(const StatProgressGroup& track);

  engine::OrderedMap<int, std::shared_ptr<StatProgressGroup>> groups;

  // Not saved.
  TrackEvent onPremiumUnlocked;
  engine::Event<StatProgressGroup&, bool> onClaimed;
  TrackEvent onUnlocked;
  TrackEvent onReset;

 private:
  void WriteNormal(StatProgressGroup& track);
  void WritePremium(StatProgressGroup& track);
  void WritePremiumUnlocked(StatProgressGroup& track);
  void WriteAll(StatProgressGroup& track);

  std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace orvix
