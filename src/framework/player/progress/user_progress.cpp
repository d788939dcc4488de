/*
 * Runs the player's tracks: a change finds the track, lets it decide whether anything really
 * changed, then marks the data dirty, notifies and raises an event. With remote storage on, OnLoad
 * subscribes writers to those events; they copy the track's state into the loaded document and
 * queue the same values by path. OnLoad has to come before a sync, because the sync removes
 * document entries that have no local track.
 */
#include "framework/player/progress/user_progress.h"

#include <string>

#include "framework/data/progress/stat_progress_asset.h"
#include "framework/player/document_writes.h"
#include "framework/startup/global_config.h"

namespace orvix {

using remotedata::FirestoreUserData;
using remotedata::RemoteProgressGroup;

namespace {

// Track 7 with "CanClaims" gives "Progresses.7.CanClaims", the path of a single field rather than
// of the whole entry.
std::string PathOf(const StatProgressGroup& track, const char* field) {
  return "Progresses." + std::to_string(track.Id()) + "." + field;
}

// The document entry of the track, or null when the document is not loaded or does not hold the track.
RemoteProgressGroup* EntryOf(const DocumentWrites& writes, const StatProgressGroup& track) {
  // The test of writes comes first, so Record() is not reached without a document.
  if (!writes || !writes.Record().Progresses) return nullptr;
  return writes.Record().Progresses->Find(std::to_string(track.Id()));
}

}  // namespace

void UserProgress::Reflect(engine::TypeInfo<UserProgress>& type) {
  type.Base<RemotableUserData<FirestoreUserData>>().Field("groups", &UserProgress::groups);
}

std::shared_ptr<StatProgressGroup> UserProgress::FindGroup(int groupId) const {
  const std::shared_ptr<StatProgressGroup>* found = groups.Find(groupId);
  return found ? *found : nullptr;
}

void UserProgress::UnlockProgress(int groupId, const ProgressDetail* level) {
  std::shared_ptr<StatProgressGroup> track = FindGroup(groupId);
  if (!track || !level) return;
  // False for a level that is already claimable or claimed, so repeating the call neither notifies
  // nor queues a write.
  if (!track->UpdateRewardCanClaim(*level)) return;
  DirtyAndNotify(groupId);
  onUnlocked.Raise(*track);
}

void UserProgress::UnlockProgresses(int groupId, const std::vector<std::shared_ptr<ProgressDetail>>& levels,
                                    bool premium) {
  std::shared_ptr<StatProgressGroup> track = FindGroup(groupId);
  // The two-argument UpdateRewardCanClaim tests neither premiumUnlocked nor whether a level
  // belongs to the track. The first is therefore tested here, and the caller has to pass levels of
  // this track.
  if (!track || (premium && !track->PaidPremium())) return;
  bool changed = false;
  for (const auto& level : levels) {
    if (level) changed = track->UpdateRewardCanClaim(*level, premium) || changed;
  }
  if (!changed) return;
  DirtyAndNotify(groupId);
  // Raised once after the loop, so five newly claimable levels lead to one write of the lists, not
  // five.
  onUnlocked.Raise(*track);
}

void UserProgress::ClaimReward(int groupId, const ProgressDetail* level, bool premium) {
  std::shared_ptr<StatProgressGroup> track = FindGroup(groupId);
  if (!track || !level) return;
  if (!track->ClaimReward(*level, premium)) return;
  DirtyAndNotify(groupId);
  // The grant has written its parts already; the claim goes with it, so neither is lost or repeated alone.
  Save();
  // The side travels with the event so that the cloud writer sends just the two lists that the
  // claim changed.
  onClaimed.Raise(*track, premium);
}

bool UserProgress::UnlockPremium(int groupId) {
  std::shared_ptr<StatProgressGroup> track = FindGroup(groupId);
  if (!track || !track->UnlockPremium()) return false;
  DirtyAndNotify(groupId);
  onPremiumUnlocked.Raise(*track);
  return true;
}

std::shared_ptr<StatProgressGroup> UserProgress::ResetGroup(int groupId) {
  std::shared_ptr<StatProgressGroup> track = FindGroup(groupId);
  if (!track) return nullptr;
  track->Reset();
  DirtyAndNotify(groupId);
  onReset.Raise(*track);
  return track;
}

// The scope is the group id as decimal text. The base is named because this overload hides the
// base method.
void UserProgress::DirtyAndNotify(int groupId) { BaseUserData::DirtyAndNotify({std::to_string(groupId)}); }

void UserProgress::OnLoad() {
  RemotableUserData::OnLoad();
  StatProgressAsset* asset = StatProgressAsset::Ins();
  // Ids are collected first because erasing inside the loop would change the map being walked.
  // With saved tracks 1 and 2 and an asset holding 2 and 3, track 1 goes, 2 keeps its lists and 3
  // starts empty.
  std::vector<int> gone;
  for (const auto& [trackId, track] : groups) {
    if (!track || !asset || !asset->FindGroup(trackId)) gone.push_back(trackId);
  }
  for (int trackId : gone) groups.Erase(trackId);
  if (asset) {
    for (const auto& detail : asset->groups) {
      if (detail && !groups.Contains(detail->id)) groups[detail->id] = std::make_shared<StatProgressGroup>(*detail);
    }
  }
  GlobalConfig* config = GlobalConfig::Ins();
  if (!config || !config->StoreRemoteData()) return;
  onPremiumUnlocked.Add([this](StatProgressGroup& track) { WritePremiumUnlocked(track); }, lifetime_);
  onClaimed.Add(
      [this](StatProgressGroup& track, bool premium) {
        if (premium) {
          WritePremium(track);
        } else {
          WriteNormal(track);
        }
      },
      lifetime_);
  // One unlock can extend both sides, and the event does not say which, so this writer covers more
  // than one list pair.
  onUnlocked.Add([this](StatProgressGroup& track) { WriteAll(track); }, lifetime_);
  onReset.Add([this](StatProgressGroup& track) { WriteAll(track); }, lifetime_);
}

RemoteProgressGroup UserProgress::ToRemote(const StatProgressGroup& track) {
  RemoteProgressGroup entry(track.Id());
  entry.PremiumUnlocked = track.PaidPremium();
  entry.CanClaims = track.CanClaims();
  entry.Claimeds = track.Claimeds();
  entry.PremiumCanClaims = track.PremiumCanClaims();
  entry.PremiumClaimeds = track.PremiumClaimeds();
  return entry;
}

void UserProgress::WriteNormal(StatProgressGroup& track) {
  DocumentWrites writes(*this);
  RemoteProgressGroup* entry = EntryOf(writes, track);
  // A track without an entry queues nothing here; OnRemoteDataSync is what adds a missing entry,
  // as a whole.
  if (!entry) return;
  entry->CanClaims = track.CanClaims();
  entry->Claimeds = track.Claimeds();
  writes.Queue(PathOf(track, "CanClaims"), track.CanClaims());
  writes.Queue(PathOf(track, "Claimeds"), track.Claimeds());
}

void UserProgress::WritePremium(StatProgressGroup& track) {
  DocumentWrites writes(*this);
  RemoteProgressGroup* entry = EntryOf(writes, track);
  if (!entry) return;
  entry->PremiumCanClaims = track.PremiumCanClaims();
  entry->PremiumClaimeds = track.PremiumClaimeds();
  writes.Queue(PathOf(track, "PremiumCanClaims"), track.PremiumCanClaims());
  writes.Queue(PathOf(track, "PremiumClaimeds"), track.PremiumClaimeds());
}

void UserProgress::WritePremiumUnlocked(StatProgressGroup& track) {
  DocumentWrites writes(*this);
  RemoteProgressGroup* entry = EntryOf(writes, track);
  if (!entry) return;
  entry->PremiumUnlocked = true;
  writes.Queue(PathOf(track, "PremiumUnlocked"), true);
  WritePremium(track);
}

void UserProgress::WriteAll(StatProgressGroup& track) {
  WriteNormal(track);
  if (track.PaidPremium()) WritePremium(track);
}

void UserProgress::OnRemoteDataCreated(std::shared_ptr<FirestoreUserData> remoteData) {
  if (!remoteData) return;
  // Starts from an empty map, so the document ends up with exactly the local tracks, queued as one
  // value. A sync also comes here when the document has no progress map.
  remoteData->Progresses.emplace();
  for (const auto& [trackId, track] : groups) (*remoteData->Progresses)[std::to_string(trackId)] = ToRemote(*track);
  DocumentWrites(remoteData).Queue("Progresses", *remoteData->Progresses);
}

void UserProgress::OnRemoteDataSync(std::shared_ptr<FirestoreUserData> remoteData) {
  if (!remoteData) return;
  if (!remoteData->Progresses) {
    OnRemoteDataCreated(remoteData);
    return;
  }
  DocumentWrites writes(remoteData);
  auto& document = *remoteData->Progresses;
  std::vector<int> strangers;
  for (const auto& [key, entry] : document) {
    std::shared_ptr<StatProgressGroup> track = FindGroup(entry.Id);
    if (!track) {
      strangers.push_back(entry.Id);
      continue;
    }
    // The flag is only ever switched on: a track unlocked on the device stays unlocked when the
    // entry says false. The lists below are replaced, not merged.
    if (entry.PremiumUnlocked) track->premiumUnlocked = true;
    // A list the entry lacks keeps the device's.
    if (entry.CanClaims) track->canClaims = *entry.CanClaims;
    if (entry.Claimeds) track->claimeds = *entry.Claimeds;
    if (entry.PremiumCanClaims) track->premiumCanClaims = *entry.PremiumCanClaims;
    if (entry.PremiumClaimeds) track->premiumClaimeds = *entry.PremiumClaimeds;
  }
  for (const auto& [trackId, track] : groups) {
    std::string key = std::to_string(trackId);
    if (document.Contains(key)) continue;
    document[key] = ToRemote(*track);
    // Queued under its own key, so adding one track does not resend the others.
    writes.Queue("Progresses", key, document[key]);
  }
  if (!strangers.empty()) {
    for (int trackId : strangers) document.Erase(std::to_string(trackId));
    // The map is sent whole after the erasures, since queuing the remaining entries one by one
    // would not express a removal.
    writes.Queue("Progresses", document);
  }
  // The loop above writes the track fields directly, past DirtyAndNotify, so the flag is set by
  // hand. No event is raised either, which keeps the writers from queuing the received values
  // again.
  dirty = true;
}

}  // namespace orvix
