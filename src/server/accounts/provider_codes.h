#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/database.h"

namespace server {

// Single-use secrets the stand-in providers hand out for one of their accounts: id tokens for a sign-in,
// authorization codes and the refresh tokens exchanged for them. Kept as hashes, like every secret.
namespace provider_code {
inline constexpr const char* kIdToken = "id";
inline constexpr const char* kAuthorization = "authorization";
inline constexpr const char* kRefresh = "refresh";
}  // namespace provider_code

void CreateProviderCodeTable(Database& db);
std::string IssueProviderCode(Database& db, const std::string& kind, const std::string& providerId,
                              const std::string& account, std::int64_t expires);
// The provider account the code was issued for, when it is one of `kind` and `providerId` and still valid;
// it is used up.
std::optional<std::string> RedeemProviderCode(Database& db, const std::string& kind, const std::string& providerId,
                                              const std::string& code, std::int64_t now);

}  // namespace server
