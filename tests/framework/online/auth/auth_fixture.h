/*
 * Puts the account service on fresh in-memory backends and identity providers for each test and
 * records what its sign-in events carry. Successes and failure codes land in two lists in the
 * order they are raised, and tests read them after stepping frames.
 */
#pragma once

#include <optional>
#include <vector>

#include "framework/framework_test.h"
#include "framework/online/auth/authenticate.h"
#include "services/backend/backend.h"
#include "services/backend/in_memory_accounts.h"
#include "services/identity/in_memory_identity.h"

namespace auth_test {

// The account service over the in-memory accounts and sign-in stand-ins, with every sign-in event it raises.
class AuthTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    backend_ = services::InstallInMemoryBackend();
    identity_ = services::InstallInMemoryIdentity();
    orvix::Authenticate::authenticateSuccess().Add(
        [this](const services::BackendUser& user) { successes.push_back(user); });
    orvix::Authenticate::authenticateFailed().Add([this](int code) { failures.push_back(code); });
  }

  services::InMemoryAccounts& Accounts() { return *backend_.accounts; }
  // A verified e-mail account, signed out again.
  services::BackendUser MakeEmailAccount(const std::string& email, const std::string& password, bool verified) {
    // Goes straight to the accounts and not through Authenticate, so the recorded events stay
    // empty. The frames let the creation finish before the verified flag is set on the account.
    engine::Task<services::BackendUser> made = Accounts().CreateUserWithEmail(email, password);
    Frame(3);
    Accounts().SetEmailVerified(email, verified);
    Accounts().SignOut();
    return made.GetResult();
  }

  services::InMemoryBackend backend_;
  services::InMemoryIdentity identity_;
  std::vector<services::BackendUser> successes;
  std::vector<int> failures;
};

}  // namespace auth_test
