#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "services/backend/account_backend.h"

namespace services::http {

// The signed-in player kept across launches: the server's token and the user as last seen. The file is its
// user's alone (it holds a secret) and is replaced safely, so that a crash keeps the old sign-in or the new one.
class SessionFile {
 public:
  static constexpr const char* kFileName = "session.json";

  explicit SessionFile(std::filesystem::path path);

  // What the file held when it was read; an unreadable file is a warning and no sign-in.
  const std::string& Token() const { return token_; }
  const std::optional<BackendUser>& User() const { return user_; }

  void Keep(std::string token, BackendUser user);
  void KeepUser(BackendUser user);
  void Forget();

 private:
  void Load();
  void Write() const;

  std::filesystem::path path_;
  std::string token_;
  std::optional<BackendUser> user_;
};

}  // namespace services::http
