#include "services/identity/provider_tokens.h"

#include "engine/core/safe_file.h"
#include "engine/crypto/secure_random.h"
#include "engine/net/url_encoding.h"
#include "services/backend/http/json_file.h"
#include "services/backend/http/server_connection.h"
#include "services/identity/account_sign_in.h"

namespace services {
namespace {

constexpr int kAccountBytes = 8;
constexpr int kSecretBytes = 32;
// The sign-in's status for a provider that refused or could not be reached.
constexpr int kSignInFailed = 8;

engine::Value ReadKept(const std::filesystem::path& path) {
  engine::Value kept = http::ReadJsonFile(path);
  return kept.IsObject() ? kept : engine::Value::MakeObject();
}

}  // namespace

ProviderTokens::ProviderTokens(std::shared_ptr<http::ServerConnection> connection, std::filesystem::path path)
    : connection_(std::move(connection)), path_(std::move(path)) {}

std::string ProviderTokens::Kept(const std::string& key, int randomBytes) {
  engine::Value kept = ReadKept(path_);
  if (const engine::Value* value = kept.Find(key); value && value->IsString()) return value->AsString();
  std::string made = engine::ToHex(engine::SecureRandomBytes(static_cast<std::size_t>(randomBytes)));
  kept[key] = made;
  engine::ReplaceFileSafely(path_, engine::ToJson(kept), engine::FileAccess::OwnerOnly);
  return made;
}

std::string ProviderTokens::AccountOf(const std::string& providerId) {
  return Kept("account " + providerId, kAccountBytes);
}

std::string ProviderTokens::SecretOf(const std::string& providerId, const std::string& account) {
  return Kept("secret " + providerId + " " + account, kSecretBytes);
}

engine::Task<std::string> ProviderTokens::IdToken(std::string providerId, std::string account) {
  engine::Value body = engine::Value::MakeObject();
  body["account"] = account;
  body["secret"] = SecretOf(providerId, account);
  engine::Value reply;
  try {
    reply = co_await connection_->Send(engine::HttpMethod::Post,
                                       "/providers/" + engine::PercentEncode(providerId) + "/token", std::move(body));
  } catch (const http::ServerError& error) {
    throw AccountSignInError(kSignInFailed, error.what());
  }
  const engine::Value* token = reply.Find("idToken");
  if (!token || !token->IsString()) throw AccountSignInError(kSignInFailed, "the provider sent no token");
  co_return token->AsString();
}

}  // namespace services
