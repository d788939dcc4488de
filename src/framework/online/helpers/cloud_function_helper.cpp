/*
 * Sends an authorisation code to a named server function and reads the map it answers with. Both
 * public calls share CallWithCode and Succeeded, and turn standard exceptions into an empty token
 * or false.
 */
#include "framework/online/helpers/cloud_function_helper.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/value.h"
#include "services/backend/backend.h"

namespace orvix {
namespace {

// The function's answer is a JSON text of a map; anything else throws.
engine::Task<engine::Value> CallWithCode(const char* function, std::string authorizationCode) {
  engine::Value data = engine::Value::MakeObject();
  data["code"] = std::move(authorizationCode);
  engine::Value reply = co_await services::Backend().functions->Call(function, std::move(data));
  // The reply is itself a string holding JSON, so it has to be parsed before its fields can be
  // looked up.
  engine::Value parsed = engine::ParseJson(reply.AsString());
  if (!parsed.IsObject()) throw std::runtime_error(std::string("Not a map from ") + function);
  co_return parsed;
}

// A missing "result", or the text "0" instead of the number, counts as a failure.
bool Succeeded(const engine::Value& reply) {
  const engine::Value* result = reply.Find("result");
  return result && result->IsInt() && result->AsInt() == 0;
}

}  // namespace

engine::Task<std::string> CloudFunctionHelper::GetRefreshToken(std::string authorizationCode) {
  try {
    engine::Value reply = co_await CallWithCode(kGetRefreshToken, std::move(authorizationCode));
    const engine::Value* token = reply.Find("refresh_token");
    // Success alone is not enough: without a "refresh_token" string the call falls through to the
    // empty answer.
    if (Succeeded(reply) && token && token->IsString()) co_return token->AsString();
  } catch (const std::exception&) {
  }
  co_return std::string();
}

engine::Task<bool> CloudFunctionHelper::RevokeToken(std::string authorizationCode) {
  try {
    engine::Value reply = co_await CallWithCode(kRevokeToken, std::move(authorizationCode));
    co_return Succeeded(reply);
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
  }
  co_return false;
}

}  // namespace orvix
