#include <optional>

#include "server/accounts/provider_codes.h"
#include "server/functions/function_routes.h"
#include "server/json_fields.h"

namespace server {
namespace {

constexpr const char* kApple = "apple.com";
constexpr std::int64_t kRefreshTokenSeconds = 180LL * 24 * 3600;

using Json = nlohmann::ordered_json;

}  // namespace

// The stand-in of Apple's token exchange: an authorization code the server's stand-in provider issued (and
// nothing else) gives a refresh token once; revoking takes such a code or refresh token. "result" 0 is success,
// 1 a code that is not one of those.
void AddAppleFunctions(ServerContext& context, ServerFunctions& functions) {
  functions["apple-getRefreshToken"] = [&context](const std::string&, const Json& data) -> Json {
    std::string code = RequiredText(data, "code", 256);
    std::int64_t now = context.clock.UnixSeconds();
    Database::Transaction write(context.db);
    std::optional<std::string> account =
        RedeemProviderCode(context.db, provider_code::kAuthorization, kApple, code, now);
    if (!account) return Json{{"result", 1}}.dump();
    std::string refreshToken =
        IssueProviderCode(context.db, provider_code::kRefresh, kApple, *account, now + kRefreshTokenSeconds);
    write.Commit();
    return Json{{"result", 0}, {"refresh_token", refreshToken}}.dump();
  };
  functions["apple-revokeToken"] = [&context](const std::string&, const Json& data) -> Json {
    std::string code = RequiredText(data, "code", 256);
    std::int64_t now = context.clock.UnixSeconds();
    bool revoked = RedeemProviderCode(context.db, provider_code::kRefresh, kApple, code, now) ||
                   RedeemProviderCode(context.db, provider_code::kAuthorization, kApple, code, now);
    return Json{{"result", revoked ? 0 : 1}}.dump();
  };
}

}  // namespace server
