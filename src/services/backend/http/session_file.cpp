/*
 * Keeps the token and the user in memory and mirrors them to a JSON file, read once on
 * construction and rewritten at each change.
 */
#include "services/backend/http/session_file.h"

#include "engine/core/log.h"
#include "services/backend/http/json_file.h"
#include "services/backend/http/user_record.h"

namespace services::http {

SessionFile::SessionFile(std::filesystem::path path) : path_(std::move(path)) { Load(); }

void SessionFile::Load() {
  engine::Value stored = ReadJsonFile(path_);
  if (!stored.IsObject()) return;
  try {
    const engine::Value* token = stored.Find("token");
    const engine::Value* user = stored.Find("user");
    // A token without a user, or the reverse, counts as no sign-in.
    if (!token || !token->IsString() || token->AsString().empty() || !user) return;
    // The user is converted first because UserFromRecord throws on a record without a userId.
    user_ = UserFromRecord(*user);
    token_ = token->AsString();
  } catch (const std::exception& error) {
    engine::LogWarning("Ignoring the kept sign-in {}: {}", path_.string(), error.what());
    user_.reset();
    token_.clear();
  }
}

void SessionFile::Keep(std::string token, BackendUser user) {
  token_ = std::move(token);
  user_ = std::move(user);
  Write();
}

void SessionFile::KeepUser(BackendUser user) {
  user_ = std::move(user);
  Write();
}

void SessionFile::Forget() {
  token_.clear();
  user_.reset();
  Write();
}

void SessionFile::Write() const {
  engine::Value stored = engine::Value::MakeObject();
  // Without both parts an empty object is written, which Load reads as no sign-in; this is how
  // Forget clears the file.
  if (user_ && !token_.empty()) {
    stored["token"] = token_;
    stored["user"] = RecordOfUser(*user_);
  }
  WriteJsonFile(path_, stored, engine::FileAccess::OwnerOnly);
}

}  // namespace services::http
