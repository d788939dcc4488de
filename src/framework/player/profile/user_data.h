#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "framework/data/definitions/user_property_asset.h"
#include "framework/data/save/remotable/remotable_user_data.h"
#include "framework/data/save/stat_data.h"
#include "framework/data/values/attribute_value.h"
#include "framework/data/values/stat_value.h"
#include "framework/online/cloud/user/firestore_user_data.h"
#include "framework/online/timers/synchronizable_time.h"
#include "framework/player/profile/attribute_data.h"
#include "framework/player/profile/feature.h"

namespace orvix {

// The player's profile: the public profile code, the sound and haptic switches, the login days with the next-day
// deadline, every stat and attribute of the user-property schema, and the lock state of every feature. Every
// other part reads and writes stats through the static stat calls; widgets follow a stat or an attribute under its
// id as decimal text, a feature under its name and the profile code under "Profile". With cloud storage on, the
// profile keeps "ProfileId", "LoginDay", "Stats" and "Attributes" of the player's document.
class UserData : public RemotableUserData<remotedata::FirestoreUserData> {
 public:
  static constexpr const char* kProfile = "Profile";
  // The timer id of the next-day deadline.
  static constexpr std::int32_t kNextDayTimerId = 1;

  static void Reflect(engine::TypeInfo<UserData>& type);

  UserData() = default;

  void OnInit() override;
  void OnLoad() override;
  void OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;
  void OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;

  // The one profile of the local store; null once the store is gone.
  static std::shared_ptr<UserData> Ins();

  // A plain stat, else a protected one as an Int, else Int 0.
  static StatValue Stat(int statId);
  static StatValue Stat(std::string_view statName);
  // "N/A" for an id that no stat has.
  static std::string GetStatName(int statId);
  // False, changing nothing, when no stat has the id. A Float on a protected stat throws InvalidCastError before
  // anything changes.
  static bool SetStat(int statId, StatValue value);
  static bool SetStat(std::string_view statName, StatValue value);
  static bool AddStat(int statId, StatValue value);
  static bool AddStat(std::string_view statName, StatValue value);

  // The stored attribute; else a template attribute's schema value; else the empty value.
  static AttributeValue Attr(int attributeId);
  static AttributeValue Attr(std::string_view attributeName);
  // Nothing for an attribute that is not stored.
  static void SetAttr(int attributeId, const std::string& text);
  static void SetAttr(int attributeId, const engine::SpriteName& picture);
  static void SetAttr(std::string_view attributeName, const std::string& text);
  static void SetAttr(std::string_view attributeName, const engine::SpriteName& picture);

  static std::string UserId();
  static void SetUserId(const std::string& text);
  static std::string UserName();
  static void SetUserName(const std::string& text);
  static std::string Language();
  static void SetLanguage(const std::string& text);

  static std::string ProfileId();
  // Marks the profile dirty and tells "Profile".
  static void SetProfileId(const std::string& id);
  // Writing one marks the profile dirty and tells nobody.
  static bool MusicOn();
  static void SetMusicOn(bool on);
  static bool SfxOn();
  static void SetSfxOn(bool on);
  static bool HapticOn();
  static void SetHapticOn(bool on);
  static bool Linked();
  static void SetLinked(bool on);

  static int LoginDay();
  static bool FirstLoginDay();
  static int OfflineDay();
  static engine::DateTime NextDay();
  // Negative once the deadline has passed.
  static float SecondsForNextDay();
  static std::string FakeId();

  static const std::vector<std::shared_ptr<Feature>>& Features();
  static std::shared_ptr<Feature> FindFeature(int featureId);

  // The new-day test of a login: true when the next-day deadline had passed, and the day was counted. A deadline
  // push that fails fails the task; the next login then only pushes again.
  static engine::Task<bool> UpdateLogin();

  // The cloud writers, subscribed at load while cloud storage is on.
  void OnLogin(bool newDay);
  void OnStatUpdated(const StatData& stat);
  void OnSafeStatUpdated(const SafeStatData& stat);
  void OnAttributeUpdated(const AttributeData& attribute);

  engine::Event<bool> onLogin;
  engine::Event<const StatData&> onStatUpdated;
  engine::Event<const SafeStatData&> onSafeStatUpdated;
  engine::Event<const AttributeData&> onAttributeUpdated;

  std::string profileId;
  bool musicOn = true;
  bool sfxOn = true;
  bool hapticOn = true;
  bool linked = false;
  std::int32_t loginDay = 0;
  SynchronizableTime nextDay{kNextDayTimerId};
  // The day (its midnight) that a login counted while its deadline push has not gone through; the zero date when
  // none waits. A later login on that day only pushes again, so a failed push never counts the day twice.
  engine::DateTime pendingNextDay;
  engine::OrderedMap<int, StatData> stats;
  engine::OrderedMap<int, SafeStatData> safeStats;
  engine::OrderedMap<int, AttributeData> attrs;
  std::vector<std::shared_ptr<Feature>> features;

  bool firstLoginDay = false;
  std::int32_t offDay = 0;
  const UserPropertyDefinition* propertyDefs = nullptr;
  // Stat and attribute ids by definition name.
  std::map<std::string, int, std::less<>> nameStatMap;
  std::map<std::string, int, std::less<>> nameSafeStatMap;
  std::map<std::string, int, std::less<>> nameAttrMap;

 private:
  void UpdateProperties();
  void UpdateFeatures();
  void InitNameMaps();
  void SubscribeCloudWriters();

  // A stat found by name: the plain one when the name is a plain stat's, else the protected one.
  struct NamedStat {
    int id = 0;
    StatData* plain = nullptr;
    SafeStatData* safe = nullptr;
  };
  static constexpr int kNoId = -1;

  NamedStat FindStat(std::string_view statName);
  int FindAttrId(std::string_view attributeName) const;
  std::shared_ptr<AttributeDefinition> FindAttributeDefinition(int attributeId) const;
  std::shared_ptr<AttributeDefinition> FindAttributeDefinition(std::string_view attributeName) const;

  // The single writers behind the setters: store, tell the scope of the id, mark dirty, raise the event.
  bool Store(int id, StatData* plain, SafeStatData* safe, StatValue value);
  bool Add(int id, StatData* plain, SafeStatData* safe, StatValue value);
  void SetValue(int id, StatData& stat, StatValue value);
  void SetValue(int id, SafeStatData& stat, StatValue value);
  template <typename V>
  void SetValue(int id, AttributeData& attribute, const V& value);

  engine::Task<> PushNextDay(std::string userId);
  // Makes the code the player's profile id and the document's, and queues it.
  void WriteProfileId(const std::shared_ptr<remotedata::FirestoreUserData>& remoteData, const std::string& code);
  // Every synchronised stat and text attribute into the document's maps, queued one path each.
  void FillDocument(remotedata::FirestoreUserData& document);
};

}  // namespace orvix
