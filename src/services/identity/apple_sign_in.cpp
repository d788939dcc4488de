#include "services/identity/apple_sign_in.h"

namespace services {

std::string_view AppleCredentialStateName(AppleCredentialState state) {
  switch (state) {
    case AppleCredentialState::Revoked: return "Revoked";
    case AppleCredentialState::Authorized: return "Authorized";
    case AppleCredentialState::NotFound: return "NotFound";
    case AppleCredentialState::Transferred: return "Transferred";
  }
  return "Unknown";
}

std::string_view AppleAuthErrorName(AppleAuthErrorCode code) {
  switch (code) {
    case AppleAuthErrorCode::Unknown: return "Unknown";
    case AppleAuthErrorCode::Canceled: return "Canceled";
    case AppleAuthErrorCode::InvalidResponse: return "InvalidResponse";
    case AppleAuthErrorCode::NotHandled: return "NotHandled";
    case AppleAuthErrorCode::Failed: return "Failed";
  }
  return "Unknown";
}

}  // namespace services
