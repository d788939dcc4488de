#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "server/database.h"

namespace server {

// One account as the tables keep it; `email` is kept in lower case and is empty for an account without one.
struct Account {
  std::string id;
  std::string email;
  bool emailVerified = false;
  bool anonymous = true;
  std::string passwordHash;
  std::string displayName;
  std::string photoUrl;
};

// The account tables: accounts, their sign-in methods, their sessions and the codes mailed to them.
class AccountStore {
 public:
  explicit AccountStore(Database& db);

  std::optional<Account> Find(const std::string& userId);
  // The caller's account; a RequestError (401, not signed in) when it is gone.
  Account Require(const std::string& userId);
  std::optional<Account> FindByEmail(const std::string& email);
  // The account a provider's subject signs in to.
  std::optional<std::string> FindByProvider(const std::string& providerId, const std::string& subject);

  // A new account with a fresh random id.
  Account Create(bool anonymous);
  void SetEmailPassword(const std::string& userId, const std::string& email, const std::string& passwordHash);
  void SetPasswordHash(const std::string& userId, const std::string& passwordHash);
  void SetEmailVerified(const std::string& userId);
  void SetProfile(const std::string& userId, const std::string& displayName, const std::string& photoUrl);
  // Adds a sign-in method; the account is no longer anonymous.
  void AddProvider(const std::string& userId, const std::string& providerId, const std::string& subject,
                   const std::string& displayName, const std::string& photoUrl);
  bool HasProvider(const std::string& userId, const std::string& providerId);

  // The user record of the wire: the account and its sign-in methods in the order they were added.
  nlohmann::ordered_json UserJson(const Account& account);
  nlohmann::ordered_json ProviderIds(const std::string& userId);

  // Opens a session for the account and gives the sign-in reply: {"token", "user"}.
  nlohmann::ordered_json SignIn(const Account& account, std::int64_t now);
  // A new session; gives its token, which only the caller ever sees (the table keeps its hash).
  std::string OpenSession(const std::string& userId, std::int64_t now);
  void CloseSession(const std::string& tokenHash);
  void CloseAllSessions(const std::string& userId);
  void MarkSessionSignedIn(const std::string& tokenHash, std::int64_t now);

  // A single-use code for a mailed link ("verify" or "reset"); gives the code, the table keeps its hash.
  std::string IssueCode(const std::string& purpose, const std::string& userId, std::int64_t expires);
  // Takes the code back: the user id it was issued for, when it is still valid for that purpose.
  std::optional<std::string> RedeemCode(const std::string& purpose, const std::string& code, std::int64_t now);
  bool CodeIsValid(const std::string& purpose, const std::string& code, std::int64_t now);

 private:
  std::vector<std::pair<std::string, nlohmann::ordered_json>> Providers(const std::string& userId);
  Database& db_;
};

}  // namespace server
