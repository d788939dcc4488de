/*
 * Builds the two kinds of credential, filling only the fields each one needs. The rest stay empty
 * strings, so providerId tells a reader which fields count: address and password for
 * kPasswordProvider, tokens for other providers.
 */
#include "services/backend/account_backend.h"

#include <utility>

namespace services {

Credential Credential::EmailPassword(std::string email, std::string password) {
  Credential credential;
  credential.providerId = kPasswordProvider;
  credential.email = std::move(email);
  credential.password = std::move(password);
  return credential;
}

Credential Credential::Provider(std::string providerId, std::string idToken, std::string accessToken,
                                std::string rawNonce) {
  Credential credential;
  credential.providerId = std::move(providerId);
  credential.idToken = std::move(idToken);
  credential.accessToken = std::move(accessToken);
  credential.rawNonce = std::move(rawNonce);
  return credential;
}

}  // namespace services
