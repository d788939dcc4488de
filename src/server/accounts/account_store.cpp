#include "server/accounts/account_store.h"

#include "server/secrets.h"
#include "server/server_context.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (
  id TEXT PRIMARY KEY, email TEXT UNIQUE, email_verified INTEGER NOT NULL DEFAULT 0,
  anonymous INTEGER NOT NULL, password_hash TEXT, display_name TEXT NOT NULL DEFAULT '',
  photo_url TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS account_providers (
  seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, provider_id TEXT NOT NULL, subject TEXT NOT NULL,
  display_name TEXT NOT NULL, photo_url TEXT NOT NULL, UNIQUE (provider_id, subject), UNIQUE (user_id, provider_id));
CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, signed_in_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS mail_codes (
  code_hash TEXT PRIMARY KEY, purpose TEXT NOT NULL, user_id TEXT NOT NULL, expires INTEGER NOT NULL);
)";

constexpr const char* kAccountColumns =
    "SELECT id, IFNULL(email, ''), email_verified, anonymous, IFNULL(password_hash, ''), display_name, photo_url "
    "FROM accounts ";

std::optional<Account> ReadAccount(Statement& read) {
  if (!read.Step()) return std::nullopt;
  return Account{read.Text(0), read.Text(1), read.Int(2) != 0, read.Int(3) != 0,
                 read.Text(4), read.Text(5), read.Text(6)};
}

}  // namespace

AccountStore::AccountStore(Database& db) : db_(db) { db_.Execute(kSchema); }

std::optional<Account> AccountStore::Find(const std::string& userId) {
  Statement read = db_.Prepare(std::string(kAccountColumns) + "WHERE id = ?");
  read.BindAll(userId);
  return ReadAccount(read);
}

Account AccountStore::Require(const std::string& userId) {
  std::optional<Account> account = Find(userId);
  if (!account) throw RequestError(401, error_code::kNotSignedIn, "the account is gone");
  return *account;
}

std::optional<Account> AccountStore::FindByEmail(const std::string& email) {
  Statement read = db_.Prepare(std::string(kAccountColumns) + "WHERE email = ?");
  read.BindAll(email);
  return ReadAccount(read);
}

std::optional<std::string> AccountStore::FindByProvider(const std::string& providerId, const std::string& subject) {
  Statement read = db_.Prepare("SELECT user_id FROM account_providers WHERE provider_id = ? AND subject = ?");
  read.BindAll(providerId, subject);
  if (!read.Step()) return std::nullopt;
  return read.Text(0);
}

Account AccountStore::Create(bool anonymous) {
  Account account;
  account.id = RandomAlphanumeric(28);
  account.anonymous = anonymous;
  db_.Prepare("INSERT INTO accounts (id, anonymous) VALUES (?, ?)").BindAll(account.id, anonymous ? 1 : 0).Run();
  return account;
}

void AccountStore::SetEmailPassword(const std::string& userId, const std::string& email,
                                    const std::string& passwordHash) {
  db_.Prepare("UPDATE accounts SET email = ?, email_verified = 0, password_hash = ? WHERE id = ?")
      .BindAll(email, passwordHash, userId)
      .Run();
  AddProvider(userId, "password", email, "", "");
}

void AccountStore::SetPasswordHash(const std::string& userId, const std::string& passwordHash) {
  db_.Prepare("UPDATE accounts SET password_hash = ? WHERE id = ?").BindAll(passwordHash, userId).Run();
}

void AccountStore::SetEmailVerified(const std::string& userId) {
  db_.Prepare("UPDATE accounts SET email_verified = 1 WHERE id = ?").BindAll(userId).Run();
}

void AccountStore::SetProfile(const std::string& userId, const std::string& displayName, const std::string& photoUrl) {
  db_.Prepare("UPDATE accounts SET display_name = ?, photo_url = ? WHERE id = ?")
      .BindAll(displayName, photoUrl, userId)
      .Run();
}

void AccountStore::AddProvider(const std::string& userId, const std::string& providerId, const std::string& subject,
                               const std::string& displayName, const std::string& photoUrl) {
  db_.Prepare(
         "INSERT INTO account_providers (user_id, provider_id, subject, display_name, photo_url) VALUES (?, ?, ?, ?, "
         "?)")
      .BindAll(userId, providerId, subject, displayName, photoUrl)
      .Run();
  db_.Prepare("UPDATE accounts SET anonymous = 0 WHERE id = ?").BindAll(userId).Run();
}

bool AccountStore::HasProvider(const std::string& userId, const std::string& providerId) {
  Statement read = db_.Prepare("SELECT 1 FROM account_providers WHERE user_id = ? AND provider_id = ?");
  read.BindAll(userId, providerId);
  return read.Step();
}

std::vector<std::pair<std::string, nlohmann::ordered_json>> AccountStore::Providers(const std::string& userId) {
  Statement read =
      db_.Prepare("SELECT provider_id, display_name, photo_url FROM account_providers WHERE user_id = ? ORDER BY seq");
  read.BindAll(userId);
  std::vector<std::pair<std::string, nlohmann::ordered_json>> providers;
  while (read.Step()) {
    providers.emplace_back(
        read.Text(0), nlohmann::ordered_json{
                          {"providerId", read.Text(0)}, {"displayName", read.Text(1)}, {"photoUrl", read.Text(2)}});
  }
  return providers;
}

nlohmann::ordered_json AccountStore::UserJson(const Account& account) {
  nlohmann::ordered_json providers = nlohmann::ordered_json::array();
  for (auto& [id, entry] : Providers(account.id)) providers.push_back(std::move(entry));
  return {{"userId", account.id},
          {"email", account.email},
          {"emailVerified", account.emailVerified},
          {"isAnonymous", account.anonymous},
          {"displayName", account.displayName},
          {"photoUrl", account.photoUrl},
          {"providers", std::move(providers)}};
}

nlohmann::ordered_json AccountStore::ProviderIds(const std::string& userId) {
  nlohmann::ordered_json ids = nlohmann::ordered_json::array();
  for (auto& [id, entry] : Providers(userId)) ids.push_back(id);
  return ids;
}

nlohmann::ordered_json AccountStore::SignIn(const Account& account, std::int64_t now) {
  std::string token = OpenSession(account.id, now);
  return {{"token", token}, {"user", UserJson(account)}};
}

std::string AccountStore::OpenSession(const std::string& userId, std::int64_t now) {
  std::string token = RandomHex(32);
  db_.Prepare("INSERT INTO sessions (token_hash, user_id, signed_in_at) VALUES (?, ?, ?)")
      .BindAll(HashSecret(token), userId, now)
      .Run();
  return token;
}

void AccountStore::CloseSession(const std::string& tokenHash) {
  db_.Prepare("DELETE FROM sessions WHERE token_hash = ?").BindAll(tokenHash).Run();
}

void AccountStore::CloseAllSessions(const std::string& userId) {
  db_.Prepare("DELETE FROM sessions WHERE user_id = ?").BindAll(userId).Run();
}

void AccountStore::MarkSessionSignedIn(const std::string& tokenHash, std::int64_t now) {
  db_.Prepare("UPDATE sessions SET signed_in_at = ? WHERE token_hash = ?").BindAll(now, tokenHash).Run();
}

std::string AccountStore::IssueCode(const std::string& purpose, const std::string& userId, std::int64_t expires) {
  std::string code = RandomHex(24);
  db_.Prepare("INSERT INTO mail_codes (code_hash, purpose, user_id, expires) VALUES (?, ?, ?, ?)")
      .BindAll(HashSecret(code), purpose, userId, expires)
      .Run();
  return code;
}

bool AccountStore::CodeIsValid(const std::string& purpose, const std::string& code, std::int64_t now) {
  Statement read = db_.Prepare("SELECT 1 FROM mail_codes WHERE code_hash = ? AND purpose = ? AND expires > ?");
  read.BindAll(HashSecret(code), purpose, now);
  return read.Step();
}

std::optional<std::string> AccountStore::RedeemCode(const std::string& purpose, const std::string& code,
                                                    std::int64_t now) {
  Statement read = db_.Prepare("SELECT user_id FROM mail_codes WHERE code_hash = ? AND purpose = ? AND expires > ?");
  read.BindAll(HashSecret(code), purpose, now);
  if (!read.Step()) return std::nullopt;
  std::string userId = read.Text(0);
  // One use each; a used link also ends the other links of its kind sent to the account.
  db_.Prepare("DELETE FROM mail_codes WHERE (code_hash = ?) OR (purpose = ? AND user_id = ?)")
      .BindAll(HashSecret(code), purpose, userId)
      .Run();
  return userId;
}

}  // namespace server
