#pragma once

#include <string>

#include "engine/core/task.h"

namespace orvix {

// The server functions that trade an Apple sign-in authorisation code for a refresh token, or revoke it.
class CloudFunctionHelper {
 public:
  static constexpr const char* kGetRefreshToken = "apple-getRefreshToken";
  static constexpr const char* kRevokeToken = "apple-revokeToken";

  // The refresh token, or "" for any refusal or failure; nothing is logged.
  static engine::Task<std::string> GetRefreshToken(std::string authorizationCode);
  // True only when the server answered "result" 0; a failure is logged and gives false.
  static engine::Task<bool> RevokeToken(std::string authorizationCode);
};

}  // namespace orvix
