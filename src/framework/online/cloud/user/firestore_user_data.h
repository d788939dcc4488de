#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "framework/online/cloud/base_firestore_data.h"
#include "framework/online/cloud/user/firestore_converters.h"
#include "framework/online/cloud/user/remote_arena.h"
#include "framework/online/cloud/user/remote_item.h"
#include "framework/online/cloud/user/remote_online_reward.h"
#include "framework/online/cloud/user/remote_progress_group.h"
#include "framework/online/cloud/user/remote_quest_group.h"
#include "framework/online/cloud/user/remote_shop.h"
#include "framework/online/cloud/user/remote_store.h"

namespace orvix::remotedata {

// The player's own document in "Users", under the player's user id: what of the saved parts must survive a
// reinstall and follow the player to another device. The field names are the stored names. Maps keyed by an
// id use the id's decimal text. A list or map that is none was never written, or was stored as null.
class FirestoreUserData : public BaseFirestoreData {
 public:
  static void Reflect(engine::TypeInfo<FirestoreUserData>& type);

  // "ProfileId|LoginDay|TotalPurchase|[id,value]...|[id,value]...|[id,value]...": the currencies, stats and
  // attributes in map order.
  std::string ToString() const;

  // A new document starts with the live login-day count, purchase count and season pass.
  void FillNew() override;
  // A stored document read back: the fields it lacks stay none, so that each part tells a field never written
  // from an empty one and fills it in.
  void ReadFields(const engine::Value& fields) override;

  // The short profile code.
  std::optional<std::string> ProfileId = std::string();
  std::optional<std::int32_t> LoginDay = 0;
  // Ids of the completed tutorials.
  std::optional<std::vector<std::int32_t>> TutorialPlayeds = std::vector<std::int32_t>{};
  std::optional<Converted<IntDoubleMapConverter>> Currencies = Converted<IntDoubleMapConverter>{};
  // The synchronised plain and protected stats.
  std::optional<Converted<IntDoubleMapConverter>> Stats = Converted<IntDoubleMapConverter>{};
  std::optional<Converted<IntStringMapConverter>> Attributes = Converted<IntStringMapConverter>{};
  std::optional<engine::OrderedMap<std::string, RemoteProgressGroup>> Progresses;
  std::optional<engine::OrderedMap<std::string, RemoteQuestGroup>> QuestGroups;
  std::optional<engine::OrderedMap<std::string, RemoteStore>> Stores;
  std::optional<engine::OrderedMap<std::string, RemoteShop>> Shops;
  std::optional<engine::OrderedMap<std::string, RemoteItem>> Items;
  std::optional<engine::OrderedMap<std::string, RemoteChestKey>> ChestKeys;
  std::optional<RemoteOnlineReward> OnlineReward;
  std::optional<RemoteArena> Arena;
  // How many packages the player has taken.
  std::optional<std::int32_t> TotalPurchase = 0;
  std::optional<std::string> InviteLink;
  // How many players accepted the player's invites, and the counts whose rewards were claimed.
  std::optional<std::int32_t> InviteCount = 0;
  std::optional<std::vector<std::int32_t>> InviteRewardIds = std::vector<std::int32_t>{};
};

}  // namespace orvix::remotedata
