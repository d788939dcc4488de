/*
 * Plays an account server out of a vector of accounts and the id of the signed-in one. Each
 * asynchronous request hands AnswerLater a function that first calls Reachable, then makes its
 * checks, and only then changes an account or the session. A refusal is thrown from that function
 * as an AuthError. Changes to the signed-in account and to who is signed in raise userChanged_,
 * through SignIn, SignOut and Changed. The functions capture this, so the object has to outlive
 * its pending answers.
 */
#include "services/backend/in_memory_accounts.h"

#include <algorithm>

#include "services/backend/answer_later.h"

namespace services {
namespace {

constexpr std::size_t kMinPasswordLength = 6;

// The newline keeps the two parts apart: without it "ab" with "c" and "a" with "bc" would share a
// key.
std::string ProviderKey(const Credential& credential) { return credential.providerId + "\n" + credential.idToken; }

bool Holds(const std::vector<std::string>& keys, const std::string& key) {
  return std::ranges::find(keys, key) != keys.end();
}

[[noreturn]] void Refuse(AuthErrorCode code, const std::string& message) {
  throw AuthError(static_cast<int>(code), message);
}

void CheckEmail(const std::string& email) {
  std::size_t at = email.find('@');
  if (at == std::string::npos || at == 0 || email.find('.', at) == std::string::npos) {
    Refuse(AuthErrorCode::InvalidEmail, "The e-mail address is badly formatted");
  }
}

void CheckPasswordStrength(const std::string& password) {
  // The length is in bytes: five are refused, six pass.
  if (password.size() < kMinPasswordLength) Refuse(AuthErrorCode::WeakPassword, "The password is too weak");
}

}  // namespace

// Gives a copy, so the caller's user does not follow later changes; an id that matches no account
// counts as signed out.
std::optional<BackendUser> InMemoryAccounts::CurrentUser() const {
  if (!signedIn_) return std::nullopt;
  for (const Account& account : accounts_) {
    if (account.user.userId == *signedIn_) return account.user;
  }
  return std::nullopt;
}

engine::Task<BackendUser> InMemoryAccounts::SignInAnonymously() {
  return AnswerLater<BackendUser>([this] {
    Reachable();
    std::optional<BackendUser> current = CurrentUser();
    // An anonymous player keeps the same account on a repeated call, and no event is raised; any
    // other user is replaced by a fresh anonymous one.
    if (current && current->isAnonymous) return *current;
    Account& account = Add(BackendUser{});
    SignIn(account.user.userId);
    return account.user;
  });
}

engine::Task<std::optional<BackendUser>> InMemoryAccounts::SignInWithCredential(Credential credential) {
  return AnswerLater<std::optional<BackendUser>>([this, credential] {
    Reachable();
    Account& account = ForCredential(credential);
    SignIn(account.user.userId);
    return std::optional<BackendUser>(account.user);
  });
}

engine::Task<std::optional<BackendUser>> InMemoryAccounts::SignInWithEmail(std::string email, std::string password) {
  return AnswerLater<std::optional<BackendUser>>([this, email, password] {
    Reachable();
    // A wrong address or password throws here, which leaves the earlier session in place.
    Account& account = CheckPassword(email, password);
    SignIn(account.user.userId);
    return std::optional<BackendUser>(account.user);
  });
}

engine::Task<BackendUser> InMemoryAccounts::CreateUserWithEmail(std::string email, std::string password) {
  return AnswerLater<BackendUser>([this, email, password] {
    Reachable();
    CheckEmail(email);
    // Checked before the password, so a taken address with a weak password reports the address.
    if (FindEmail(email)) Refuse(AuthErrorCode::EmailAlreadyInUse, "The e-mail address is already in use");
    CheckPasswordStrength(password);
    BackendUser user;
    user.email = email;
    user.isAnonymous = false;
    user.providers.push_back({kPasswordProvider, "", ""});
    Account& account = Add(std::move(user));
    // Add creates the account with no password, so it is set here, before SignIn tells the
    // listeners.
    account.password = password;
    SignIn(account.user.userId);
    return account.user;
  });
}

engine::Task<> InMemoryAccounts::SendEmailVerification() {
  return AnswerLater([this] {
    Reachable();
    // Current throws when nobody is signed in, and then no mail is recorded.
    outbox.push_back({"verify", Current().user.email});
  });
}

engine::Task<> InMemoryAccounts::Reauthenticate(Credential credential) {
  return AnswerLater([this, credential] {
    Reachable();
    Account& current = Current();
    // The password credential is compared with the signed-in account alone, so another account's
    // valid password is refused. Success changes nothing and raises no event.
    if (credential.providerId == kPasswordProvider) {
      if (credential.email != current.user.email || credential.password != current.password) {
        Refuse(AuthErrorCode::WrongPassword, "The password is invalid");
      }
      return;
    }
    if (!Holds(current.providerKeys, ProviderKey(credential))) {
      Refuse(AuthErrorCode::InvalidCredential, "The credential is not this user's");
    }
  });
}

engine::Task<> InMemoryAccounts::UpdatePassword(std::string password) {
  return AnswerLater([this, password] {
    Reachable();
    // Being signed out is reported ahead of a weak password.
    Account& current = Current();
    CheckPasswordStrength(password);
    current.password = password;
  });
}

engine::Task<> InMemoryAccounts::SendPasswordResetEmail(std::string email) {
  return AnswerLater([this, email] {
    Reachable();
    CheckEmail(email);
    // An unknown address is refused here, whereas FetchProvidersForEmail answers it with an empty
    // list.
    if (!FindEmail(email)) Refuse(AuthErrorCode::UserNotFound, "There is no account with that e-mail address");
    outbox.push_back({"reset", email});
  });
}

engine::Task<> InMemoryAccounts::UpdateProfile(std::string displayName, std::string photoUrl) {
  return AnswerLater([this, displayName, photoUrl] {
    Reachable();
    Account& current = Current();
    current.user.displayName = displayName;
    current.user.photoUrl = photoUrl;
    Changed(current);
  });
}

engine::Task<std::optional<BackendUser>> InMemoryAccounts::LinkWithCredential(Credential credential) {
  return AnswerLater<std::optional<BackendUser>>([this, credential] {
    Reachable();
    // The account is changed in place, so an anonymous player who links a credential keeps the
    // same userId. The checks in both branches come before the first write, so a refused link
    // leaves the account as it was.
    Account& current = Current();
    if (credential.providerId == kPasswordProvider) {
      CheckEmail(credential.email);
      if (FindEmail(credential.email)) Refuse(AuthErrorCode::EmailAlreadyInUse, "The e-mail address is in use");
      CheckPasswordStrength(credential.password);
      current.user.email = credential.email;
      current.password = credential.password;
    } else {
      // The search covers the current account too, so linking the same credential twice is also
      // refused.
      if (FindProvider(ProviderKey(credential))) {
        Refuse(AuthErrorCode::ProviderAlreadyLinked, "The credential belongs to another account");
      }
      // This key is what lets ForCredential find the account at a later sign-in.
      current.providerKeys.push_back(ProviderKey(credential));
    }
    current.user.providers.push_back(EntryFor(credential));
    current.user.isAnonymous = false;
    Changed(current);
    return std::optional<BackendUser>(current.user);
  });
}

engine::Task<std::vector<std::string>> InMemoryAccounts::FetchProvidersForEmail(std::string email) {
  return AnswerLater<std::vector<std::string>>([this, email] {
    Reachable();
    std::vector<std::string> providers;
    if (Account* account = FindEmail(email)) {
      for (const ProviderEntry& entry : account->user.providers) providers.push_back(entry.providerId);
    }
    return providers;
  });
}

engine::Task<Credential> InMemoryAccounts::GameServicesCredential(std::string playerId) {
  return AnswerLater<Credential>([this, playerId] {
    Reachable();
    if (playerId.empty()) Refuse(AuthErrorCode::InvalidArgument, "No game-services player");
    // Signs nobody in: the player id becomes the credential's token, to be passed to
    // SignInWithCredential or LinkWithCredential.
    return Credential::Provider(kGameCenterProvider, playerId);
  });
}

// Takes effect at once and works even while unreachable is set; with nobody signed in it raises no
// event.
void InMemoryAccounts::SignOut() {
  if (!signedIn_) return;
  signedIn_.reset();
  userChanged_.Raise();
}

void InMemoryAccounts::KnowProvider(std::string providerId, std::string token, std::string displayName,
                                    std::string photoUrl, std::string email) {
  // A second call for the same provider and token replaces the profile; entries already made from
  // the old one stay as they are.
  providerProfiles_[ProviderKey(Credential::Provider(std::move(providerId), std::move(token)))] = {
      std::move(displayName), std::move(photoUrl), std::move(email)};
}

void InMemoryAccounts::SetEmailVerified(const std::string& email, bool verified) {
  if (Account* account = FindEmail(email)) {
    account->user.emailVerified = verified;
    Changed(*account);
  }
}

void InMemoryAccounts::PutSignedIn(BackendUser user) {
  if (Account* account = Find(user.userId)) {
    // Only the user is replaced, so the account keeps its password and provider keys. The id is
    // then read from the account, since the argument has been moved from.
    account->user = std::move(user);
    SignIn(account->user.userId);
    return;
  }
  accounts_.push_back(Account{std::move(user), {}, {}});
  SignIn(accounts_.back().user.userId);
}

std::optional<BackendUser> InMemoryAccounts::FindByEmail(const std::string& email) const {
  for (const Account& account : accounts_) {
    // An empty address matches nothing, or it would find the first account that has none, such as
    // an anonymous one.
    if (!email.empty() && account.user.email == email) return account.user;
  }
  return std::nullopt;
}

InMemoryAccounts::Account* InMemoryAccounts::Find(const std::string& userId) {
  auto found = std::ranges::find_if(accounts_, [&](const Account& account) { return account.user.userId == userId; });
  return found == accounts_.end() ? nullptr : &*found;
}

InMemoryAccounts::Account* InMemoryAccounts::FindEmail(const std::string& email) {
  if (email.empty()) return nullptr;
  auto found = std::ranges::find_if(accounts_, [&](const Account& account) { return account.user.email == email; });
  return found == accounts_.end() ? nullptr : &*found;
}

InMemoryAccounts::Account* InMemoryAccounts::FindProvider(const std::string& key) {
  auto found =
      std::ranges::find_if(accounts_, [&](const Account& account) { return Holds(account.providerKeys, key); });
  return found == accounts_.end() ? nullptr : &*found;
}

// The reference points into accounts_, so it must not be used after another account is added.
InMemoryAccounts::Account& InMemoryAccounts::Current() {
  Account* account = signedIn_ ? Find(*signedIn_) : nullptr;
  if (!account) Refuse(AuthErrorCode::NotSignedIn, "Nobody is signed in");
  return *account;
}

InMemoryAccounts::Account& InMemoryAccounts::Add(BackendUser user) {
  // Overwrites any id the caller set; the first accounts are "local-1" and "local-2".
  user.userId = "local-" + std::to_string(nextId_++);
  accounts_.push_back(Account{std::move(user), {}, {}});
  return accounts_.back();
}

// Raises the event even when the same user signs in again.
void InMemoryAccounts::SignIn(const std::string& userId) {
  signedIn_ = userId;
  userChanged_.Raise();
}

void InMemoryAccounts::Changed(Account& account) {
  // With nobody signed in the empty optional equals no id, so changes to other accounts stay
  // silent.
  if (signedIn_ == account.user.userId) userChanged_.Raise();
}

// Called inside each answer, so the flag's value when that answer runs is the one that counts.
void InMemoryAccounts::Reachable() const {
  if (unreachable) Refuse(AuthErrorCode::NetworkError, "The account server cannot be reached");
}

// Finds the account a credential names. An unknown provider credential gets a new account, while a
// password credential must match an existing one.
InMemoryAccounts::Account& InMemoryAccounts::ForCredential(const Credential& credential) {
  if (credential.providerId == kPasswordProvider) return CheckPassword(credential.email, credential.password);
  if (credential.providerId.empty() || credential.idToken.empty()) {
    Refuse(AuthErrorCode::InvalidCredential, "The credential is malformed");
  }
  if (Account* account = FindProvider(ProviderKey(credential))) return *account;
  BackendUser user;
  user.isAnonymous = false;
  ProviderEntry entry = EntryFor(credential);
  if (auto profile = providerProfiles_.find(ProviderKey(credential)); profile != providerProfiles_.end()) {
    user.email = profile->second.email;
    // An address from the provider's profile counts as verified; without one the account has no
    // address and stays unverified.
    user.emailVerified = !user.email.empty();
  }
  user.providers.push_back(std::move(entry));
  Account& account = Add(std::move(user));
  // Without this key the next sign-in with the same credential would make a second account.
  account.providerKeys.push_back(ProviderKey(credential));
  return account;
}

InMemoryAccounts::Account& InMemoryAccounts::CheckPassword(const std::string& email, const std::string& password) {
  CheckEmail(email);
  Account* account = FindEmail(email);
  if (!account) Refuse(AuthErrorCode::UserNotFound, "There is no account with that e-mail address");
  // An account with no password, such as a provider account with an address, refuses even an empty
  // one.
  if (account->password.empty() || account->password != password) {
    Refuse(AuthErrorCode::WrongPassword, "The password is invalid");
  }
  return *account;
}

// Name and photo come from KnowProvider's profile and stay empty when there is none. They go into
// the entry alone, not into the user's own displayName and photoUrl.
ProviderEntry InMemoryAccounts::EntryFor(const Credential& credential) const {
  ProviderEntry entry{credential.providerId, "", ""};
  if (auto profile = providerProfiles_.find(ProviderKey(credential)); profile != providerProfiles_.end()) {
    entry.displayName = profile->second.displayName;
    entry.photoUrl = profile->second.photoUrl;
  }
  return entry;
}

}  // namespace services
