#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/online/auth/authenticate.h"

namespace orvix::auth_detail {

// The account service's process-wide state.
struct AuthState {
  std::map<AuthType, Authenticate::CredentialMaker> credentialCreators;
  std::optional<services::Credential> credential;
  bool linking = false;
  std::optional<std::string> linkingEmail;
  AuthenicateEvent authenticateSuccess;
  engine::Event<int> authenticateFailed;
  AuthenicateEvent linkAccountSuccess;
  AuthenicateEvent linkAccountFailed;
};

AuthState& State();

// The user as the backend knows it now, when it is still the one signed in (a profile update may have named it).
services::BackendUser Latest(const services::BackendUser& user);

}  // namespace orvix::auth_detail
