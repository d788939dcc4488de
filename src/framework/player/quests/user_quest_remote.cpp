/*
 * Keeps the player's cloud document and the local quest groups in step. Outgoing changes arrive
 * through the events: each writer edits the entry in the loaded document and queues a request with
 * the same data, and does nothing while no document is loaded. Incoming data goes through the
 * sync, where the document's values replace the local ones, missing follow-up groups are opened
 * and groups known to only one side are uploaded or dropped. Small changes are sent by field,
 * while a new or redrawn group is sent whole.
 */
#include <string>
#include <vector>

#include "framework/player/document_writes.h"
#include "framework/player/quests/user_quest.h"

namespace orvix {
namespace {

using remotedata::FirestoreUserData;
using remotedata::RemoteQuest;
using remotedata::RemoteQuestGroup;
using RemoteGroups = engine::OrderedMap<std::string, RemoteQuestGroup>;

constexpr const char* kQuestGroups = "QuestGroups";

// Dotted path of one group's entry: group 7 gives "QuestGroups.7", and its quests lie under
// "QuestGroups.7.Quests".
std::string GroupPath(std::int32_t groupId) { return std::string(kQuestGroups) + "." + std::to_string(groupId); }

RemoteQuest MakeRemoteQuest(const Quest& quest) {
  RemoteQuest entry(quest.DetailId());
  entry.Claimed = quest.claimed;
  entry.Progress = quest.progress.value;
  return entry;
}

// The pointer leads into the document's own map, so edits through it change the loaded copy
// directly. It is null when the document has no groups at all or lacks this one.
RemoteQuestGroup* FindEntry(FirestoreUserData& document, int groupId) {
  return document.QuestGroups ? document.QuestGroups->Find(std::to_string(groupId)) : nullptr;
}

}  // namespace

// The orvix:: qualifier reaches the free function; the bare name would find this member and call
// itself.
std::shared_ptr<FirestoreUserData> UserQuest::LoadedDocument() { return orvix::LoadedDocument(*this); }

// The handlers capture a bare this, so each is registered together with lifetime_, a token held by
// this object.
void UserQuest::AddRemoteWriters() {
  onGroupActived.Add([this](std::shared_ptr<QuestGroup> group) { OnGroupActived(group); }, lifetime_);
  onGroupRefreshed.Add([this](std::shared_ptr<QuestGroup> group) { OnGroupRefreshed(group); }, lifetime_);
  onGroupUpdated.Add([this](std::shared_ptr<QuestGroup> group) { OnGroupUpdated(group); }, lifetime_);
  onGroupRemoved.Add([this](std::shared_ptr<QuestGroup> group) { OnGroupRemoved(group); }, lifetime_);
  onGroupActiveNewQuests.Add(
      [this](std::shared_ptr<QuestGroup> group, QuestList quests) { OnGroupActiveNewQuest(group, quests); }, lifetime_);
  onQuestRemoved.Add([this](std::shared_ptr<Quest> quest) { OnQuestRemoved(quest); }, lifetime_);
  onQuestUpdated.Add([this](QuestList quests) { OnQuestUpdated(quests); }, lifetime_);
}

RemoteQuestGroup UserQuest::MakeRemoteGroup(const std::shared_ptr<QuestGroup>& group) {
  RemoteQuestGroup entry(group->Id(), group->layerId, group->refreshTime.LocalTime());
  entry.Completed = group->completed;
  entry.Point = group->point;
  entry.PointClaimeds = group->pointClaimeds;
  entry.RemovedQuests = group->removedQuests;
  entry.Removed = group->removed;
  entry.Quests.emplace();
  // A group without a list of quests is written with an empty Quests map, and the lookup below is
  // not dereferenced for it.
  if (groupDataMap.contains(group->Id())) {
    for (const std::shared_ptr<Quest>& quest : *FindByGroup(group->Id())) {
      entry.Quests->Set(std::to_string(quest->DetailId()), MakeRemoteQuest(*quest));
    }
  }
  return entry;
}

// Replaces the entry whole, in the loaded copy and in the request alike. Without a document
// nothing is queued; a group missed that way is uploaded by the next sync, which looks for groups
// without an entry.
void UserQuest::CreateRemoteQuestGroup(const std::shared_ptr<QuestGroup>& group) {
  std::shared_ptr<FirestoreUserData> document = LoadedDocument();
  if (!document) return;
  if (!document->QuestGroups) document->QuestGroups.emplace();
  RemoteQuestGroup entry = MakeRemoteGroup(group);
  std::string key = std::to_string(group->Id());
  document->QuestGroups->Set(key, entry);
  document->AddRequest(kQuestGroups, key, entry);
}

void UserQuest::OnGroupActived(const std::shared_ptr<QuestGroup>& group) { CreateRemoteQuestGroup(group); }

// A refresh swaps the entire list of quests, so the full entry is rewritten and the old quests
// vanish from it.
void UserQuest::OnGroupRefreshed(const std::shared_ptr<QuestGroup>& group) { CreateRemoteQuestGroup(group); }

// Sends four fields one by one and leaves the quests, the layer and the deadline of the entry
// alone, since those have writers of their own.
void UserQuest::OnGroupUpdated(const std::shared_ptr<QuestGroup>& group) {
  std::shared_ptr<FirestoreUserData> document = LoadedDocument();
  RemoteQuestGroup* entry = document ? FindEntry(*document, group->Id()) : nullptr;
  if (!entry) return;
  entry->Completed = group->completed;
  entry->Point = group->point;
  entry->PointClaimeds = group->pointClaimeds;
  entry->RemovedQuests = group->removedQuests;
  std::string path = GroupPath(entry->Id);
  document->AddRequest(path, "Completed", entry->Completed);
  document->AddRequest(path, "Point", entry->Point);
  document->AddRequest(path, "PointClaimeds", entry->PointClaimeds);
  document->AddRequest(path, "RemovedQuests", entry->RemovedQuests);
}

void UserQuest::OnGroupRemoved(const std::shared_ptr<QuestGroup>& group) {
  std::shared_ptr<FirestoreUserData> document = LoadedDocument();
  RemoteQuestGroup* entry = document ? FindEntry(*document, group->Id()) : nullptr;
  if (!entry) return;
  // The entry stays as an emptied marker instead of being erased. The sync opens a follow-up group
  // only when it has no entry, so an erased one could be opened again.
  entry->Removed = true;
  entry->Quests.emplace();
  entry->PointClaimeds.emplace();
  entry->RemovedQuests.clear();
  document->AddRequest(kQuestGroups, std::to_string(group->Id()), *entry);
}

void UserQuest::OnGroupActiveNewQuest(const std::shared_ptr<QuestGroup>& group, const QuestList& quests) {
  std::shared_ptr<FirestoreUserData> document = LoadedDocument();
  if (!document || !FindEntry(*document, group->Id())) return;
  for (const std::shared_ptr<Quest>& quest : quests) {
    // A follow-up quest sits in its own definition's group, and one that the claim's renewal of the group already
    // took away again is not written back.
    RemoteQuestGroup* entry = FindEntry(*document, quest->GroupId());
    if (!entry || !Holds(quest)) continue;
    if (!entry->Quests) entry->Quests.emplace();
    RemoteQuest questEntry = MakeRemoteQuest(*quest);
    std::string key = std::to_string(quest->DetailId());
    entry->Quests->Set(key, questEntry);
    document->AddRequest(GroupPath(entry->Id) + ".Quests", key, questEntry);
  }
}

void UserQuest::OnQuestRemoved(const std::shared_ptr<Quest>& quest) {
  std::shared_ptr<FirestoreUserData> document = LoadedDocument();
  RemoteQuestGroup* entry = document ? FindEntry(*document, quest->GroupId()) : nullptr;
  // The group's renewal may have drawn the same definition again; that new quest keeps its entry.
  if (!entry || Contains(quest->DetailId())) return;
  if (!entry->Quests) entry->Quests.emplace();
  // The remaining map is sent whole, which is what drops the erased key from the stored document.
  entry->Quests->Erase(std::to_string(quest->DetailId()));
  document->AddRequest(GroupPath(entry->Id) + ".Quests", *entry->Quests);
}

void UserQuest::OnQuestUpdated(const QuestList& quests) {
  std::shared_ptr<FirestoreUserData> document = LoadedDocument();
  if (!document) return;
  // The distinct group ids come first, so each group is handled once however many of its quests
  // changed.
  std::vector<int> groupIds;
  for (const std::shared_ptr<Quest>& quest : quests) {
    if (std::ranges::find(groupIds, quest->GroupId()) == groupIds.end()) groupIds.push_back(quest->GroupId());
  }
  for (int groupId : groupIds) {
    std::shared_ptr<QuestGroup> group = FindGroup(groupId);
    if (!group) continue;
    RemoteQuestGroup* entry = FindEntry(*document, groupId);
    if (!entry) {
      // Every group of a bound part has an entry; one that lost it gets it back whole.
      CreateRemoteQuestGroup(group);
      continue;
    }
    if (!entry->Quests) entry->Quests.emplace();
    bool added = false;
    std::vector<std::string> changed;
    for (const std::shared_ptr<Quest>& quest : quests) {
      // A quest gone with its claim is written by its removal, never back into the group; one claimed by its
      // group's points stays and is written like any other.
      if (quest->GroupId() != groupId || !Holds(quest)) continue;
      std::string key = std::to_string(quest->DetailId());
      // Tested before Set, which would make the key present and hide that it is new.
      if (!entry->Quests->Contains(key)) added = true;
      entry->Quests->Set(key, MakeRemoteQuest(*quest));
      changed.push_back(key);
    }
    // One missing quest sends the whole group once; otherwise each changed quest is its own
    // request. With quests 11 and 12 of group 7 both stored, two requests go to
    // "QuestGroups.7.Quests"; if 12 was missing, a single request carries group 7.
    if (added) {
      document->AddRequest(kQuestGroups, std::to_string(groupId), *entry);
      continue;
    }
    std::string path = GroupPath(entry->Id) + ".Quests";
    for (const std::string& key : changed) document->AddRequest(path, key, *entry->Quests->Find(key));
  }
}

// Needed apart from the refresh writer, which runs before the new deadline is known and so stores
// the previous one.
void UserQuest::WriteRefreshTime(const std::shared_ptr<QuestGroup>& group) {
  std::shared_ptr<FirestoreUserData> document = LoadedDocument();
  RemoteQuestGroup* entry = document ? FindEntry(*document, group->Id()) : nullptr;
  if (!entry) return;
  entry->NextRefreshTime = remotedata::Timestamp(group->refreshTime.LocalTime());
  document->AddRequest(GroupPath(entry->Id), "NextRefreshTime", entry->NextRefreshTime);
}

// Fills the document from the local groups, replacing whatever group map it had. The sync also
// comes here when the document holds no groups, so local progress is kept.
void UserQuest::OnRemoteDataCreated(std::shared_ptr<FirestoreUserData> document) {
  document->QuestGroups.emplace();
  for (const auto& [groupId, group] : groups)
    document->QuestGroups->Set(std::to_string(groupId), MakeRemoteGroup(group));
  document->AddRequest(kQuestGroups, *document->QuestGroups);
}

// The entry wins over local state: group fields are overwritten, its quests are created or
// updated, and local quests it does not list are removed. For a removed group no quest is
// restored, and the emptied map makes the last loop clear out those still held.
void UserQuest::SyncGroup(const RemoteQuestGroup& entry, const std::shared_ptr<QuestGroup>& group) {
  group->removed = entry.Removed;
  group->completed = entry.Completed;
  group->point = entry.Point;
  group->pointClaimeds = entry.PointClaimeds.value_or(std::vector<std::int32_t>{});
  group->removedQuests = entry.RemovedQuests;
  group->refreshTime.SetLocalTime(entry.NextRefreshTime.Local());
  if (!group->removed && entry.Quests) {
    for (const auto& [key, questEntry] : *entry.Quests) {
      std::shared_ptr<Quest> quest = Find(questEntry.Id);
      if (!quest) {
        std::shared_ptr<QuestDetail> detail = FindDetail(questEntry.Id);
        // A stored quest is passed over when its definition is gone or the player does not hold
        // its group.
        if (!detail || !FindGroup(detail->groupId)) continue;
        quest = CreateNew(detail);
        Add(quest);
      }
      quest->claimed = questEntry.Claimed;
      quest->SetProgress(questEntry.Progress);
      // The stat may have moved on since the document was written; progress never falls behind it.
      int statId = quest->StatRequire().statId;
      if (statId != -1) UpdateQuestByStat(quest, statId);
    }
  }
  // A copy, because RemoveQuest changes the group's list while this loop runs.
  const DataList quests = *FindByGroup(group->Id());
  for (const std::shared_ptr<Quest>& quest : quests) {
    if (!entry.Quests || !entry.Quests->Contains(std::to_string(quest->DetailId()))) RemoveQuest(quest);
  }
}

void UserQuest::OnRemoteDataSync(std::shared_ptr<FirestoreUserData> document) {
  if (!document->QuestGroups || document->QuestGroups->Empty()) {
    OnRemoteDataCreated(document);
    return;
  }
  RemoteGroups& entries = *document->QuestGroups;
  std::vector<std::int32_t> unknown;
  std::vector<std::int32_t> followUps;
  for (const auto& [key, entry] : entries) {
    std::shared_ptr<QuestGroupDetail> groupDetail = FindGroupDetail(entry.Id);
    if (!groupDetail) {
      // Only noted here, since erasing would disturb the map being walked.
      unknown.push_back(entry.Id);
      continue;
    }
    std::shared_ptr<QuestGroup> group = GetOrCreateGroup(groupDetail);
    SyncGroup(entry, group);
    if (!group->completed) continue;
    for (std::int32_t followUp : groupDetail->activeOnCompleteds) {
      // Opens a follow-up that is neither held, nor stored, nor already queued. If completed
      // groups 3 and 4 both lead to 9, then 9 is queued once.
      if (!FindGroup(followUp) && !entries.Contains(std::to_string(followUp)) &&
          std::ranges::find(followUps, followUp) == followUps.end()) {
        followUps.push_back(followUp);
      }
    }
  }
  // Started after the loop, because activating a group can add an entry to the map that was being
  // walked.
  ActiveNewGroups(followUps);
  for (const auto& [groupId, group] : groups) {
    // Groups held locally but absent from the document get an entry; the field writers ignore a
    // group without one.
    if (!entries.Contains(std::to_string(groupId))) CreateRemoteQuestGroup(group);
  }
  if (unknown.empty()) return;
  for (std::int32_t id : unknown) entries.Erase(std::to_string(id));
  document->AddRequest(kQuestGroups, entries);
}

}  // namespace orvix
