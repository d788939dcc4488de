#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/backend/account_backend.h"

namespace services {

// A mail the accounts would have sent: "verify" or "reset", and to whom.
struct SentAccountMail {
  std::string kind;
  std::string email;

  bool operator==(const SentAccountMail&) const = default;
};

// The accounts kept in memory for the run: the offline stand-in and the tests' account server. Anonymous,
// e-mail and password, and provider accounts (a provider's token names its account); a new e-mail account is
// unverified until SetEmailVerified. Every answer comes two frames later, and refusals are AuthErrors with the
// backend's codes.
class InMemoryAccounts : public AccountBackend {
 public:
  std::optional<BackendUser> CurrentUser() const override;
  engine::Event<>& UserChanged() override { return userChanged_; }

  engine::Task<BackendUser> SignInAnonymously() override;
  engine::Task<std::optional<BackendUser>> SignInWithCredential(Credential credential) override;
  engine::Task<std::optional<BackendUser>> SignInWithEmail(std::string email, std::string password) override;
  engine::Task<BackendUser> CreateUserWithEmail(std::string email, std::string password) override;
  engine::Task<> SendEmailVerification() override;
  engine::Task<> Reauthenticate(Credential credential) override;
  engine::Task<> UpdatePassword(std::string password) override;
  engine::Task<> SendPasswordResetEmail(std::string email) override;
  engine::Task<> UpdateProfile(std::string displayName, std::string photoUrl) override;
  engine::Task<std::optional<BackendUser>> LinkWithCredential(Credential credential) override;
  engine::Task<std::vector<std::string>> FetchProvidersForEmail(std::string email) override;
  engine::Task<Credential> GameServicesCredential(std::string playerId) override;
  void SignOut() override;

  // The provider's own profile of the account a token names, given to the account when it is first made.
  void KnowProvider(std::string providerId, std::string token, std::string displayName, std::string photoUrl = {},
                    std::string email = {});
  void SetEmailVerified(const std::string& email, bool verified);
  // Puts the account in place (replacing one of the same id) and signs it in at once, as a backend that kept it
  // from an earlier launch.
  void PutSignedIn(BackendUser user);
  // The account with that address, as it is now.
  std::optional<BackendUser> FindByEmail(const std::string& email) const;

  // Every mail, in order.
  std::vector<SentAccountMail> outbox;
  // When set, every request fails as with no connection.
  bool unreachable = false;

 private:
  struct Account {
    BackendUser user;
    std::string password;
    // providerId + "\n" + token of each provider credential that names this account.
    std::vector<std::string> providerKeys;
  };
  struct ProviderProfile {
    std::string displayName;
    std::string photoUrl;
    std::string email;
  };

  Account* Find(const std::string& userId);
  Account* FindEmail(const std::string& email);
  Account* FindProvider(const std::string& key);
  Account& Current();
  Account& Add(BackendUser user);
  void SignIn(const std::string& userId);
  void Changed(Account& account);
  void Reachable() const;
  Account& ForCredential(const Credential& credential);
  Account& CheckPassword(const std::string& email, const std::string& password);
  ProviderEntry EntryFor(const Credential& credential) const;

  std::vector<Account> accounts_;
  std::map<std::string, ProviderProfile> providerProfiles_;
  std::optional<std::string> signedIn_;
  int nextId_ = 1;
  engine::Event<> userChanged_;
};

}  // namespace services
