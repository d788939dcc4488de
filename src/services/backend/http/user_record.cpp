/*
 * Converts between a BackendUser and its JSON record. Reading is lenient: apart from the userId, a
 * missing or wrongly typed field falls back to a default. Writing uses the same keys, so a user
 * with an id comes back with the same fields after a round trip.
 */
#include "services/backend/http/user_record.h"

namespace services::http {
namespace {

std::string TextOf(const engine::Value& record, std::string_view key) {
  const engine::Value* value = record.Find(key);
  return value && value->IsString() ? value->AsString() : std::string();
}

bool FlagOf(const engine::Value& record, std::string_view key, bool fallback) {
  const engine::Value* value = record.Find(key);
  return value && value->IsBool() ? value->AsBool() : fallback;
}

}  // namespace

BackendUser UserFromRecord(const engine::Value& record) {
  // The id is the one field a user cannot do without; a missing, empty or non-text one is refused.
  if (!record.IsObject() || TextOf(record, "userId").empty()) {
    throw AuthError(static_cast<int>(AuthErrorCode::Internal), "the server sent no user");
  }
  BackendUser user;
  user.userId = TextOf(record, "userId");
  user.email = TextOf(record, "email");
  user.emailVerified = FlagOf(record, "emailVerified", false);
  // A record that does not say counts as anonymous and, above, as unverified, so neither standing
  // is granted by omission.
  user.isAnonymous = FlagOf(record, "isAnonymous", true);
  user.displayName = TextOf(record, "displayName");
  user.photoUrl = TextOf(record, "photoUrl");
  if (const engine::Value* providers = record.Find("providers"); providers && providers->IsArray()) {
    for (const engine::Value& entry : providers->AsArray()) {
      // Entries that are not objects are skipped, and the rest keep their order.
      if (!entry.IsObject()) continue;
      user.providers.push_back({TextOf(entry, "providerId"), TextOf(entry, "displayName"), TextOf(entry, "photoUrl")});
    }
  }
  return user;
}

// A key renamed here has to be renamed in UserFromRecord too, or the field silently falls back to
// its default.
engine::Value RecordOfUser(const BackendUser& user) {
  engine::Value record = engine::Value::MakeObject();
  record["userId"] = user.userId;
  record["email"] = user.email;
  record["emailVerified"] = user.emailVerified;
  record["isAnonymous"] = user.isAnonymous;
  record["displayName"] = user.displayName;
  record["photoUrl"] = user.photoUrl;
  engine::Value providers = engine::Value::MakeArray();
  for (const ProviderEntry& entry : user.providers) {
    engine::Value item = engine::Value::MakeObject();
    item["providerId"] = entry.providerId;
    item["displayName"] = entry.displayName;
    item["photoUrl"] = entry.photoUrl;
    providers.Append(std::move(item));
  }
  record["providers"] = std::move(providers);
  return record;
}

}  // namespace services::http
