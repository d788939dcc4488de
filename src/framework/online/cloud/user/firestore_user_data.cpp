/*
 * Names the player document's stored fields, prepares a new document, reads a stored one back and
 * prints a short text of it. FillNew passes the record to FillNewUserDocument, while ReadFields
 * clears initial values before the base class reads the stored fields.
 */
#include "framework/online/cloud/user/firestore_user_data.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "framework/online/cloud/user/user_document_sources.h"

namespace orvix::remotedata {
namespace {

// Gives the shortest text that reads back as the same double, whatever the locale: 2.5 gives
// "2.5", 4.0 gives "4" and 100000 gives "1e+05".
std::string NumberText(double value) {
  std::array<char, 32> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), end);
}

std::string EntryText(std::int32_t id, double value) { return fmt::format("[{},{}]", id, NumberText(value)); }
std::string EntryText(std::int32_t id, const std::string& value) { return fmt::format("[{},{}]", id, value); }

template <typename Map>
std::string MapText(const std::optional<Map>& map) {
  // A map that is none and an empty one both give "". A map of 1 to 2.5 and 3 to 4 gives
  // "[1,2.5][3,4]".
  std::string text;
  if (!map) return text;
  for (const auto& [id, value] : *map) text += EntryText(id, value);
  return text;
}

}  // namespace

void FirestoreUserData::Reflect(engine::TypeInfo<FirestoreUserData>& type) {
  type.Base<BaseFirestoreData>()
      .Field("ProfileId", &FirestoreUserData::ProfileId)
      .Field("LoginDay", &FirestoreUserData::LoginDay)
      .Field("TutorialPlayeds", &FirestoreUserData::TutorialPlayeds)
      .Field("Currencies", &FirestoreUserData::Currencies)
      .Field("Stats", &FirestoreUserData::Stats)
      .Field("Attributes", &FirestoreUserData::Attributes)
      .Field("Progresses", &FirestoreUserData::Progresses)
      .Field("QuestGroups", &FirestoreUserData::QuestGroups)
      .Field("Stores", &FirestoreUserData::Stores)
      .Field("Shops", &FirestoreUserData::Shops)
      .Field("Items", &FirestoreUserData::Items)
      .Field("ChestKeys", &FirestoreUserData::ChestKeys)
      .Field("OnlineReward", &FirestoreUserData::OnlineReward)
      .Field("Arena", &FirestoreUserData::Arena)
      .Field("TotalPurchase", &FirestoreUserData::TotalPurchase)
      .Field("InviteLink", &FirestoreUserData::InviteLink)
      .Field("InviteCount", &FirestoreUserData::InviteCount)
      .Field("InviteRewardIds", &FirestoreUserData::InviteRewardIds);
}

void FirestoreUserData::FillNew() { FillNewUserDocument(*this); }

void FirestoreUserData::ReadFields(const engine::Value& fields) {
  // These nine members start with a value, the others as none. The resets must come before the
  // base call, or they would erase what it has just read.
  ProfileId.reset();
  LoginDay.reset();
  TotalPurchase.reset();
  InviteCount.reset();
  TutorialPlayeds.reset();
  Currencies.reset();
  Stats.reset();
  Attributes.reset();
  InviteRewardIds.reset();
  BaseFirestoreData::ReadFields(fields);
}

std::string FirestoreUserData::ToString() const {
  // A field that is none prints like an empty or zero one, so this text cannot tell them apart.
  return fmt::format("{0}|{1}|{2}|{3}|{4}|{5}", ProfileId.value_or(""), LoginDay.value_or(0), TotalPurchase.value_or(0),
                     MapText(Currencies), MapText(Stats), MapText(Attributes));
}

}  // namespace orvix::remotedata
