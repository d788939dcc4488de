/*
 * Keeps the player's profile: stats, protected stats, attributes, features, switches and login
 * days, mostly reached through static methods that look the current profile up through Ins().
 * OnLoad completes the saved records from the definitions, rebuilds the name maps and, with cloud
 * storage on, subscribes the document writers. A stat or attribute change stores the value,
 * notifies the scope of its id, marks the part dirty and raises an event, which the writers turn
 * into a document write. OnRemoteDataSync works the other way and merges the document into the
 * profile, while UpdateLogin counts the days.
 */
#include "framework/player/profile/user_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/save/local_data.h"
#include "framework/foundation/text/string_ext.h"
#include "framework/online/cloud/user/user_document_sources.h"
#include "framework/player/document_writes.h"
#include "framework/startup/global_config.h"

namespace orvix {
namespace {

constexpr int kProfileIdLength = 6;
constexpr double kSecondsPerDay = 86400;
const std::string kStats = "Stats";
const std::string kAttributes = "Attributes";

// A stat or attribute with id 12 is announced in scope "12". Both kinds use this function, so a
// stat and an attribute with the same id share a scope.
std::string ScopeOf(int id) { return std::to_string(id); }

// A missing config counts as cloud storage being off.
bool StoreRemoteData() {
  GlobalConfig* config = GlobalConfig::Ins();
  return config && config->StoreRemoteData();
}

// A document number in the kind the stat holds now: an Int loses the fraction, a Float keeps single precision.
StatValue InKindOf(const StatValue& current, double number) {
  if (current.type() == StatValueType::Float) {
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    // Converting a double outside the float range is undefined behavior, so 1e300 is first clamped
    // to the largest float. NaN is passed through separately because clamp needs comparable
    // values.
    return StatValue(static_cast<float>(std::isnan(number) ? number : std::clamp(number, -kFloatMax, kFloatMax)));
  }
  // A number too large for the stat stops at the limit: 3000000000 becomes 2147483647.
  return StatValue(engine::SaturatingCast<std::int32_t>(number));
}

// The kind comes from the definition: a start value authored as a text names the picture of a picture attribute,
// and a value of another kind never makes a text attribute fail to load.
AttributeData StartValueOf(const AttributeDefinition& definition) {
  const AttributeValue& start = definition.initValue;
  if (definition.type == AttributeType::Sprite) {
    return AttributeData(start.Type() == AttributeType::Sprite ? AttributeValue(start.AsSprite())
                                                               : AttributeValue(engine::SpriteName{start.AsString()}));
  }
  return AttributeData(AttributeValue(start.AsString()));
}

// Pictures stay out of the document even when their definition asks for sync.
bool IsSyncedText(const AttributeData& attribute) { return attribute.sync && attribute.type == AttributeType::String; }

}  // namespace

// firstLoginDay, offDay and the name maps are not listed. UpdateLogin sets the first two when it
// counts a new day, and InitNameMaps rebuilds the maps at load.
void UserData::Reflect(engine::TypeInfo<UserData>& type) {
  type.Base<RemotableUserData<remotedata::FirestoreUserData>>()
      .Field("profileId", &UserData::profileId)
      .Field("musicOn", &UserData::musicOn)
      .Field("sfxOn", &UserData::sfxOn)
      .Field("hapticOn", &UserData::hapticOn)
      .Field("linked", &UserData::linked)
      .Field("loginDay", &UserData::loginDay)
      .Field("nextDay", &UserData::nextDay)
      .Field("pendingNextDay", &UserData::pendingNextDay)
      .Field("stats", &UserData::stats)
      .Field("safeStats", &UserData::safeStats)
      .Field("attrs", &UserData::attrs)
      .Field("features", &UserData::features);
}

std::shared_ptr<UserData> UserData::Ins() { return LocalData::Get<UserData>(); }

void UserData::OnInit() {
  RemotableUserData::OnInit();
  hapticOn = true;
  musicOn = true;
  sfxOn = true;
}

void UserData::OnLoad() {
  RemotableUserData::OnLoad();
  UserPropertyAsset* asset = UserPropertyAsset::Ins();
  // A plain pointer into the asset, not a copy: the asset must outlive its use here, and null
  // means there are no definitions.
  propertyDefs = asset ? &asset->properties : nullptr;
  UpdateProperties();
  UpdateFeatures();
  // Runs after UpdateProperties, so that records created a moment ago also get their names and
  // sync switches.
  InitNameMaps();
  if (StoreRemoteData()) SubscribeCloudWriters();
}

// Adds records for definitions the save does not know yet. A saved value is left alone, so
// changing a start value in the asset affects just those players who lack the record.
void UserData::UpdateProperties() {
  if (!propertyDefs) return;
  for (const auto& definition : propertyDefs->stats) {
    if (!definition) continue;
    if (definition->safe) {
      if (safeStats.Contains(definition->id)) continue;
      if (definition->initValue.type() != StatValueType::Int) {
        engine::LogWarning("The protected stat {} starts from a float; it holds whole numbers only", definition->name);
      }
      // The warning does not stop the stat from being created; it starts from the whole number
      // AsInt gives.
      safeStats.Set(definition->id, SafeStatData(StatValue(definition->initValue.AsInt())));
    } else if (!stats.Contains(definition->id)) {
      stats.Set(definition->id, StatData(definition->initValue));
    }
  }
  for (const auto& definition : propertyDefs->attributes) {
    // Template attributes get no record, because Attr reads their value from the definition.
    if (!definition || definition->type == AttributeType::Template || attrs.Contains(definition->id)) continue;
    attrs.Set(definition->id, StartValueOf(*definition));
  }
}

void UserData::UpdateFeatures() {
  // Features whose definition can no longer be found are dropped, along with null entries.
  std::erase_if(features, [](const std::shared_ptr<Feature>& feature) { return !feature || !feature->Config(); });
  GameDefinitionAsset* definitions = GameDefinitionAsset::Ins();
  if (!definitions) return;
  for (const auto& config : definitions->features) {
    if (!config) continue;
    const int id = config->id;
    // A feature already in the save keeps its own lock state, even if the definition's locked flag
    // has changed since.
    if (std::ranges::any_of(features, [id](const auto& feature) { return feature->Id() == id; })) continue;
    features.push_back(std::make_shared<Feature>(*config));
  }
}

// Names, ids and sync switches are copied from the definitions into the records, and the maps lead
// from a name to an id. The id is stored rather than a pointer because adding records can move
// them. If two records of one map share a name, the one walked last is found.
void UserData::InitNameMaps() {
  nameStatMap.clear();
  nameSafeStatMap.clear();
  nameAttrMap.clear();
  if (!propertyDefs) return;
  for (auto& [id, stat] : stats) {
    std::shared_ptr<StatDefinition> definition = propertyDefs->FindStat(id);
    // A record left here after its definition became protected is skipped, so the name leads to
    // the entry in safeStats.
    if (!definition || definition->safe) continue;
    nameStatMap[definition->name] = id;
    stat.name = definition->name;
    stat.id = definition->id;
    stat.sync = definition->sync;
  }
  for (auto& [id, stat] : safeStats) {
    std::shared_ptr<StatDefinition> definition = propertyDefs->FindStat(id);
    if (!definition || !definition->safe) continue;
    nameSafeStatMap[definition->name] = id;
    stat.name = definition->name;
    stat.id = definition->id;
    stat.sync = definition->sync;
  }
  for (auto& [id, attribute] : attrs) {
    std::shared_ptr<AttributeDefinition> definition = propertyDefs->FindAttribute(id);
    // An attribute without a definition keeps the default sync = false, so its text does not go to
    // the document.
    if (!definition) continue;
    nameAttrMap[definition->name] = id;
    attribute.id = definition->id;
    attribute.name = definition->name;
    attribute.sync = definition->sync;
  }
}

// Connects the profile's events to the methods that write the document. OnLoad calls this with
// cloud storage on; otherwise the events are still raised, but these writers do not hear them.
void UserData::SubscribeCloudWriters() {
  onLogin.Add([this](bool newDay) { OnLogin(newDay); });
  onStatUpdated.Add([this](const StatData& stat) { OnStatUpdated(stat); });
  onSafeStatUpdated.Add([this](const SafeStatData& stat) { OnSafeStatUpdated(stat); });
  onAttributeUpdated.Add([this](const AttributeData& attribute) { OnAttributeUpdated(attribute); });
  // A document made for this player starts from the days already counted here.
  remotedata::NewUserDocumentSources().loginDay = [] {
    // The profile is looked up when the function is called and nothing is captured, so the
    // function does not depend on this object staying alive.
    std::shared_ptr<UserData> profile = Ins();
    return profile ? profile->loginDay : 0;
  };
}

// --- stats ---

UserData::NamedStat UserData::FindStat(std::string_view statName) {
  // Plain stats are searched before protected ones. At most one of the two pointers is set, and an
  // unknown name leaves both null, which Store and Add report as false.
  if (auto found = nameStatMap.find(statName); found != nameStatMap.end()) {
    return {found->second, stats.Find(found->second), nullptr};
  }
  if (auto found = nameSafeStatMap.find(statName); found != nameSafeStatMap.end()) {
    return {found->second, nullptr, safeStats.Find(found->second)};
  }
  return {};
}

// A missing profile or an unknown id reads as the Int 0, so a caller cannot tell that from a
// stored zero.
StatValue UserData::Stat(int statId) {
  std::shared_ptr<UserData> profile = Ins();
  if (!profile) return StatValue(0);
  if (const StatData* stat = profile->stats.Find(statId)) return stat->value;
  if (const SafeStatData* stat = profile->safeStats.Find(statId)) return StatValue(stat->value.Value());
  return StatValue(0);
}

StatValue UserData::Stat(std::string_view statName) {
  std::shared_ptr<UserData> profile = Ins();
  if (!profile) return StatValue(0);
  auto [id, plain, safe] = profile->FindStat(statName);
  if (plain) return plain->value;
  if (safe) return StatValue(safe->value.Value());
  return StatValue(0);
}

std::string UserData::GetStatName(int statId) {
  std::shared_ptr<UserData> profile = Ins();
  if (!profile) return "N/A";
  if (const StatData* stat = profile->stats.Find(statId)) return stat->name;
  if (const SafeStatData* stat = profile->safeStats.Find(statId)) return stat->name;
  return "N/A";
}

// The static setters resolve the record first, by id or by name, and meet here. False means that
// neither kind of record exists; nothing is created for an unknown stat.
bool UserData::Store(int id, StatData* plain, SafeStatData* safe, StatValue value) {
  if (plain) {
    SetValue(id, *plain, value);
    return true;
  }
  if (safe) {
    SetValue(id, *safe, value);
    return true;
  }
  return false;
}

bool UserData::Add(int id, StatData* plain, SafeStatData* safe, StatValue value) {
  if (plain) {
    SetValue(id, *plain, plain->value + value);
    return true;
  }
  if (safe) {
    // The protected value is unpacked, added to and packed again by SetValue: 10 held plus 5
    // passes 15 on.
    SetValue(id, *safe, StatValue(safe->value.Value()) + value);
    return true;
  }
  return false;
}

bool UserData::SetStat(int statId, StatValue value) {
  std::shared_ptr<UserData> profile = Ins();
  // The left side of && guards the right: without a profile no record is looked up and the result
  // is false.
  return profile && profile->Store(statId, profile->stats.Find(statId), profile->safeStats.Find(statId), value);
}

bool UserData::SetStat(std::string_view statName, StatValue value) {
  std::shared_ptr<UserData> profile = Ins();
  if (!profile) return false;
  auto [id, plain, safe] = profile->FindStat(statName);
  return profile->Store(id, plain, safe, value);
}

bool UserData::AddStat(int statId, StatValue value) {
  std::shared_ptr<UserData> profile = Ins();
  return profile && profile->Add(statId, profile->stats.Find(statId), profile->safeStats.Find(statId), value);
}

bool UserData::AddStat(std::string_view statName, StatValue value) {
  std::shared_ptr<UserData> profile = Ins();
  if (!profile) return false;
  auto [id, plain, safe] = profile->FindStat(statName);
  return profile->Add(id, plain, safe, value);
}

// The record is found again after the watchers ran: one of them may have added stats, which moves the records.
void UserData::SetValue(int id, StatData& stat, StatValue value) {
  // Stored before Notify, so that a watcher asking Stat for this id reads the new value.
  stat.value = value;
  Notify({ScopeOf(id)});
  dirty = true;
  if (const StatData* stored = stats.Find(id)) onStatUpdated.Raise(*stored);
}

void UserData::SetValue(int id, SafeStatData& stat, StatValue value) {
  // Protected stats hold 32-bit whole numbers, so the value is converted before it is stored.
  const auto whole = static_cast<std::int32_t>(value);
  stat.value.SetValue(whole);
  Notify({ScopeOf(id)});
  dirty = true;
  if (const SafeStatData* stored = safeStats.Find(id)) onSafeStatUpdated.Raise(*stored);
}

// --- attributes ---

int UserData::FindAttrId(std::string_view attributeName) const {
  auto found = nameAttrMap.find(attributeName);
  // kNoId goes straight into attrs.Find in the callers, so no attribute may have that id.
  return found == nameAttrMap.end() ? kNoId : found->second;
}

std::shared_ptr<AttributeDefinition> UserData::FindAttributeDefinition(int attributeId) const {
  return propertyDefs ? propertyDefs->FindAttribute(attributeId) : nullptr;
}

std::shared_ptr<AttributeDefinition> UserData::FindAttributeDefinition(std::string_view attributeName) const {
  return propertyDefs ? propertyDefs->FindAttribute(attributeName) : nullptr;
}

// Looks at the player's record first, then at the definition if it is a template. Everything else,
// including an unknown id or a missing profile, gives an empty value.
AttributeValue UserData::Attr(int attributeId) {
  std::shared_ptr<UserData> profile = Ins();
  if (!profile) return AttributeValue();
  if (const AttributeData* attribute = profile->attrs.Find(attributeId)) return attribute->ToAttributeValue();
  std::shared_ptr<AttributeDefinition> definition = profile->FindAttributeDefinition(attributeId);
  if (definition && definition->type == AttributeType::Template) return definition->initValue;
  return AttributeValue();
}

AttributeValue UserData::Attr(std::string_view attributeName) {
  std::shared_ptr<UserData> profile = Ins();
  if (!profile) return AttributeValue();
  if (const AttributeData* attribute = profile->attrs.Find(profile->FindAttrId(attributeName))) {
    return attribute->ToAttributeValue();
  }
  // Template attributes have no record and hence no entry in the name map, so their names are
  // resolved through the definitions.
  std::shared_ptr<AttributeDefinition> definition = profile->FindAttributeDefinition(attributeName);
  if (definition && definition->type == AttributeType::Template) return definition->initValue;
  return AttributeValue();
}

// Shared by texts and pictures. AttributeData::SetValue throws on a wrong kind before anything is
// announced or marked dirty. The record is found again before the event because a watcher may have
// moved it.
template <typename V>
void UserData::SetValue(int id, AttributeData& attribute, const V& value) {
  attribute.SetValue(value);
  Notify({ScopeOf(id)});
  dirty = true;
  if (const AttributeData* stored = attrs.Find(id)) onAttributeUpdated.Raise(*stored);
}

// An unknown id or a missing profile is ignored without a sign to the caller; an attribute of the
// other kind throws std::invalid_argument.
void UserData::SetAttr(int attributeId, const std::string& text) {
  std::shared_ptr<UserData> profile = Ins();
  if (!profile) return;
  if (AttributeData* attribute = profile->attrs.Find(attributeId)) profile->SetValue(attributeId, *attribute, text);
}

void UserData::SetAttr(int attributeId, const engine::SpriteName& picture) {
  std::shared_ptr<UserData> profile = Ins();
  if (!profile) return;
  if (AttributeData* attribute = profile->attrs.Find(attributeId)) profile->SetValue(attributeId, *attribute, picture);
}

void UserData::SetAttr(std::string_view attributeName, const std::string& text) {
  std::shared_ptr<UserData> profile = Ins();
  if (!profile) return;
  const int id = profile->FindAttrId(attributeName);
  if (AttributeData* attribute = profile->attrs.Find(id)) profile->SetValue(id, *attribute, text);
}

void UserData::SetAttr(std::string_view attributeName, const engine::SpriteName& picture) {
  std::shared_ptr<UserData> profile = Ins();
  if (!profile) return;
  const int id = profile->FindAttrId(attributeName);
  if (AttributeData* attribute = profile->attrs.Find(id)) profile->SetValue(id, *attribute, picture);
}

// The user id, name and language are ordinary attributes under fixed names, so setting one
// notifies its scope, marks the profile dirty and can reach the document like any other attribute.
std::string UserData::UserId() { return Attr(std::string_view(UserPropertyDefinition::kUserId)).AsString(); }
void UserData::SetUserId(const std::string& text) { SetAttr(std::string_view(UserPropertyDefinition::kUserId), text); }
std::string UserData::UserName() { return Attr(std::string_view(UserPropertyDefinition::kName)).AsString(); }
void UserData::SetUserName(const std::string& text) { SetAttr(std::string_view(UserPropertyDefinition::kName), text); }
std::string UserData::Language() { return Attr(std::string_view(UserPropertyDefinition::kLanguage)).AsString(); }
void UserData::SetLanguage(const std::string& text) {
  SetAttr(std::string_view(UserPropertyDefinition::kLanguage), text);
}

// --- switches and login days ---

std::string UserData::ProfileId() {
  std::shared_ptr<UserData> profile = Ins();
  return profile ? profile->profileId : std::string();
}

// Changes the local profile and tells the kProfile scope, but does not touch the document;
// WriteProfileId does both.
void UserData::SetProfileId(const std::string& id) {
  std::shared_ptr<UserData> profile = Ins();
  if (!profile) return;
  profile->profileId = id;
  profile->DirtyAndNotify({kProfile});
}

namespace {

// The field is chosen at compile time through a pointer to member. Without a profile the answer is
// false, even for the switches OnInit turns on.
template <bool UserData::* Flag>
bool ReadFlag() {
  std::shared_ptr<UserData> profile = UserData::Ins();
  return profile && (*profile).*Flag;
}

// Marks the profile for saving but notifies no scope, so watchers do not hear of a changed switch.
template <bool UserData::* Flag>
void WriteFlag(bool on) {
  std::shared_ptr<UserData> profile = UserData::Ins();
  if (!profile) return;
  (*profile).*Flag = on;
  profile->dirty = true;
}

}  // namespace

bool UserData::MusicOn() { return ReadFlag<&UserData::musicOn>(); }
void UserData::SetMusicOn(bool on) { WriteFlag<&UserData::musicOn>(on); }
bool UserData::SfxOn() { return ReadFlag<&UserData::sfxOn>(); }
void UserData::SetSfxOn(bool on) { WriteFlag<&UserData::sfxOn>(on); }
bool UserData::HapticOn() { return ReadFlag<&UserData::hapticOn>(); }
void UserData::SetHapticOn(bool on) { WriteFlag<&UserData::hapticOn>(on); }
bool UserData::Linked() { return ReadFlag<&UserData::linked>(); }
void UserData::SetLinked(bool on) { WriteFlag<&UserData::linked>(on); }

int UserData::LoginDay() {
  std::shared_ptr<UserData> profile = Ins();
  return profile ? profile->loginDay : 0;
}

// Has no setter: UpdateLogin turns it on when it counts a new day.
bool UserData::FirstLoginDay() { return ReadFlag<&UserData::firstLoginDay>(); }

int UserData::OfflineDay() {
  std::shared_ptr<UserData> profile = Ins();
  return profile ? profile->offDay : 0;
}

engine::DateTime UserData::NextDay() {
  std::shared_ptr<UserData> profile = Ins();
  return profile ? profile->nextDay.LocalTime() : engine::DateTime();
}

float UserData::SecondsForNextDay() {
  std::shared_ptr<UserData> profile = Ins();
  return profile ? static_cast<float>(profile->nextDay.DiffSeconds()) : 0.f;
}

std::string UserData::FakeId() {
  GlobalConfig* config = GlobalConfig::Ins();
  return config ? config->FakeUserId() : std::string();
}

const std::vector<std::shared_ptr<Feature>>& UserData::Features() {
  // The function returns a reference, so the case without a profile needs a list that outlives the
  // call. Otherwise the reference points into the live profile and holds only as long as that
  // does.
  static const std::vector<std::shared_ptr<Feature>> kNone;
  std::shared_ptr<UserData> profile = Ins();
  return profile ? profile->features : kNone;
}

std::shared_ptr<Feature> UserData::FindFeature(int featureId) {
  for (const auto& feature : Features()) {
    if (feature && feature->Id() == featureId) return feature;
  }
  return nullptr;
}

// Returns true only when this call counted a new day. It waits for the deadline, ends early if
// that lies ahead, retries the push alone if today is already counted, and otherwise counts the
// day, raises onLogin and pushes the next deadline. The local shared_ptr keeps the profile alive
// across the waits.
engine::Task<bool> UserData::UpdateLogin() {
  std::shared_ptr<UserData> profile = Ins();
  if (!profile) co_return false;
  const std::string userId = UserId();
  const engine::DateTime deadline = co_await profile->nextDay.GetTime(userId);
  const engine::DateTime now = engine::time::Now();
  // The deadline is still ahead, so this is a further login on a day already counted.
  if (deadline > now) {
    profile->onLogin.Raise(false);
    co_return false;
  }
  const engine::DateTime today = now.Date();
  // pendingNextDay holds the day that was counted but not yet pushed; a default DateTime means
  // there is none.
  if (profile->pendingNextDay == today) {
    // This day was counted by a login whose push failed: only the push is tried again.
    co_await profile->PushNextDay(userId);
    profile->onLogin.Raise(false);
    co_return false;
  }
  // A day counted earlier whose push never went through was played: the skipped days start after it.
  engine::DateTime counted = deadline;
  // Say the deadline is day 1, day 3 was counted without a push, and today is day 6. Counting
  // starts from the later of day 1 and day 4, so two days were skipped, 4 and 5. Starting from the
  // old deadline would give five.
  if (profile->pendingNextDay != engine::DateTime()) counted = std::max(deadline, profile->pendingNextDay.AddDays(1));
  const double skipped = std::trunc(today.SecondsSince(counted) / kSecondsPerDay);
  // The difference is negative when the starting point lies after today's midnight, for example
  // after the clock was set back; that counts as no skipped day.
  profile->offDay = std::max(0, engine::SaturatingCast<std::int32_t>(skipped));
  profile->firstLoginDay = true;
  profile->dirty = true;
  profile->loginDay += 1;
  // Set before the push, so that if the push fails the next login today finds the day counted and
  // does not add to loginDay again.
  profile->pendingNextDay = today;
  // Raised after loginDay has grown, because OnLogin writes that number into the document.
  profile->onLogin.Raise(true);
  co_await profile->PushNextDay(userId);
  co_return true;
}

// userId is taken by value, since the coroutine needs its own copy while it is suspended.
engine::Task<> UserData::PushNextDay(std::string userId) {
  co_await nextDay.UpdateTimeByDay(userId, 1);
  // Cleared only once the wait has ended normally; a push that throws leaves the mark for the next
  // login.
  pendingNextDay = engine::DateTime();
  dirty = true;
}

// --- the player's document ---

void UserData::OnLogin(bool newDay) {
  // A repeated login on the same day leaves loginDay as it was, so there is nothing to write.
  if (!newDay) return;
  // The object tests false when there is no document to write to. Like the other writers, this one
  // changes the record in memory and queues the same value, which keeps the two in step.
  if (DocumentWrites writes{*this}) {
    writes.Record().LoginDay = loginDay;
    writes.Queue("LoginDay", loginDay);
  }
}

void UserData::OnStatUpdated(const StatData& stat) {
  if (!stat.sync) return;
  if (DocumentWrites writes{*this}) {
    // Stats travel as double, which represents every 32-bit integer and float exactly; InKindOf
    // converts them back on sync.
    const double value = stat.value.AsDouble();
    auto& document = writes.Record().Stats;
    // The map may be absent from the record and is created before the first entry.
    if (!document) document.emplace();
    (*document)[stat.id] = value;
    writes.Queue(kStats, stat.id, value);
  }
}

void UserData::OnSafeStatUpdated(const SafeStatData& stat) {
  if (!stat.sync) return;
  if (DocumentWrites writes{*this}) {
    // Protected stats go into the same Stats map as plain ones, unpacked, so ids must be unique
    // across both kinds.
    const double value = stat.value.Value();
    auto& document = writes.Record().Stats;
    if (!document) document.emplace();
    (*document)[stat.id] = value;
    writes.Queue(kStats, stat.id, value);
  }
}

void UserData::OnAttributeUpdated(const AttributeData& attribute) {
  if (!IsSyncedText(attribute)) return;
  if (DocumentWrites writes{*this}) {
    auto& document = writes.Record().Attributes;
    if (!document) document.emplace();
    (*document)[attribute.id] = attribute.text;
    writes.Queue(kAttributes, attribute.id, attribute.text);
  }
}

// Merges in both directions: what the document holds replaces the synced local value, and what it
// lacks is filled from the profile. Stats and texts are assigned directly, without SetValue, so no
// event is raised and the writers do not send back what was just read.
void UserData::OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> remoteData) {
  if (!remoteData) return;
  remotedata::FirestoreUserData& document = *remoteData;
  // A document lacking either map is treated as new and filled from the profile. Past this check
  // both maps can be dereferenced.
  if (!document.Stats || !document.Attributes) {
    OnRemoteDataCreated(remoteData);
    return;
  }
  if (!document.ProfileId) {
    // A document that never got a profile code takes the player's, or a new one.
    WriteProfileId(remoteData, profileId.empty() ? StringExt::RandomAlphabetWithNumber(kProfileIdLength) : profileId);
  } else {
    profileId = *document.ProfileId;
    DirtyAndNotify({kProfile});
  }
  // The document's day count replaces the local one even if it is lower; without one, the local
  // count is written.
  if (document.LoginDay) {
    loginDay = *document.LoginDay;
  } else {
    document.LoginDay = loginDay;
    DocumentWrites(remoteData).Queue("LoginDay", loginDay);
  }
  for (const auto& [id, number] : *document.Stats) {
    StatData* plain = stats.Find(id);
    // Numbers for ids the profile does not have, or does not sync, are passed over and stay in the
    // document.
    if (plain && plain->sync) {
      plain->value = InKindOf(plain->value, number);
    } else if (SafeStatData* safe = safeStats.Find(id); safe && safe->sync) {
      safe->value.SetValue(engine::SaturatingCast<std::int32_t>(number));
    }
  }
  DocumentWrites writes(remoteData);
  // If the profile syncs stats 1 and 2 and the document has just 1, the loop above has read 1 in
  // and this one writes 2 out.
  for (const auto& [id, stat] : stats) {
    if (!stat.sync || document.Stats->Contains(id)) continue;
    const double value = stat.value.AsDouble();
    (*document.Stats)[id] = value;
    writes.Queue(kStats, id, value);
  }
  for (const auto& [id, stat] : safeStats) {
    // Also skips an id that the loop over plain stats has just added.
    if (!stat.sync || document.Stats->Contains(id)) continue;
    const double value = stat.value.Value();
    (*document.Stats)[id] = value;
    writes.Queue(kStats, id, value);
  }
  for (const auto& [id, text] : *document.Attributes) {
    AttributeData* attribute = attrs.Find(id);
    // Needs a synced text attribute on the local side, so a document entry cannot overwrite a
    // picture.
    if (attribute && IsSyncedText(*attribute)) attribute->text = text;
  }
  for (const auto& [id, attribute] : attrs) {
    if (!IsSyncedText(attribute) || document.Attributes->Contains(id)) continue;
    (*document.Attributes)[id] = attribute.text;
    writes.Queue(kAttributes, id, attribute.text);
  }
}

void UserData::OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData> remoteData) {
  if (!remoteData) return;
  // A new code is drawn whatever profileId held, whereas a sync that finds just the code missing
  // keeps one the player already has.
  WriteProfileId(remoteData, StringExt::RandomAlphabetWithNumber(kProfileIdLength));
  FillDocument(*remoteData);
}

// Puts the same code in three places, the profile, the record in memory and the queued write, so
// that they cannot differ.
void UserData::WriteProfileId(const std::shared_ptr<remotedata::FirestoreUserData>& remoteData,
                              const std::string& code) {
  profileId = code;
  DirtyAndNotify({kProfile});
  remoteData->ProfileId = code;
  DocumentWrites(remoteData).Queue("ProfileId", code);
}

void UserData::FillDocument(remotedata::FirestoreUserData& document) {
  // emplace starts from an empty map, dropping previous contents. The map exists even when no stat
  // is synced, so a later sync of this record does not take it for a new document.
  auto& documentStats = document.Stats.emplace();
  for (const auto& [id, stat] : stats) {
    if (stat.sync) documentStats[id] = stat.value.AsDouble();
  }
  for (const auto& [id, stat] : safeStats) {
    if (stat.sync) documentStats[id] = stat.value.Value();
  }
  auto& documentAttributes = document.Attributes.emplace();
  for (const auto& [id, attribute] : attrs) {
    if (IsSyncedText(attribute)) documentAttributes[id] = attribute.text;
  }
  // Both maps are handed over whole once they are filled, unlike the single entries the update
  // handlers queue.
  document.AddRequests(kStats, documentStats);
  document.AddRequests(kAttributes, documentAttributes);
}

}  // namespace orvix
