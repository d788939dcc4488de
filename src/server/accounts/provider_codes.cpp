#include "server/accounts/provider_codes.h"

#include "server/secrets.h"

namespace server {

void CreateProviderCodeTable(Database& db) {
  db.Execute(
      "CREATE TABLE IF NOT EXISTS provider_codes (code_hash TEXT PRIMARY KEY, kind TEXT NOT NULL, "
      "provider_id TEXT NOT NULL, account TEXT NOT NULL, expires INTEGER NOT NULL)");
}

std::string IssueProviderCode(Database& db, const std::string& kind, const std::string& providerId,
                              const std::string& account, std::int64_t expires) {
  std::string code = RandomHex(24);
  db.Prepare("INSERT INTO provider_codes (code_hash, kind, provider_id, account, expires) VALUES (?, ?, ?, ?, ?)")
      .BindAll(HashSecret(code), kind, providerId, account, expires)
      .Run();
  return code;
}

std::optional<std::string> RedeemProviderCode(Database& db, const std::string& kind, const std::string& providerId,
                                              const std::string& code, std::int64_t now) {
  std::string hash = HashSecret(code);
  Statement read = db.Prepare(
      "SELECT account FROM provider_codes WHERE code_hash = ? AND kind = ? AND provider_id = ? AND expires > ?");
  read.BindAll(hash, kind, providerId, now);
  if (!read.Step()) return std::nullopt;
  std::string account = read.Text(0);
  db.Prepare("DELETE FROM provider_codes WHERE code_hash = ?").BindAll(hash).Run();
  return account;
}

}  // namespace server
