#include "services/identity/in_memory_identity.h"

#include <stdexcept>
#include <utility>

#include "engine/core/process_reset.h"
#include "services/backend/answer_later.h"

namespace services {

engine::Task<SignedInAccount> InMemoryAccountSignIn::SignIn() {
  ++signIns;
  return AnswerLater<SignedInAccount>([this] {
    if (!account) throw AccountSignInError(kCancelled, "The player cancelled the sign-in");
    return *account;
  });
}

void InMemoryGameServices::Activate(std::string webClientId) { activations.push_back(std::move(webClientId)); }

engine::Task<std::optional<GameServicesUser>> InMemoryGameServices::Authenticate() {
  ++authentications;
  return AnswerLater<std::optional<GameServicesUser>>([this] {
    signedIn = player;
    return player;
  });
}

engine::Task<std::string> InMemoryGameServices::RequestServerSideAccess(bool) {
  return AnswerLater<std::string>([this] {
    if (!signedIn) throw std::runtime_error("No game-services player is signed in");
    return "code-" + signedIn->id;
  });
}

// A manager of the stand-in: requests queue their answers, Update delivers them.
class InMemoryAppleManager : public AppleSignInManager {
 public:
  InMemoryAppleManager(std::shared_ptr<InMemoryAppleSignIn> platform,
                       std::shared_ptr<InMemoryAppleSignIn::Pending> pending)
      : platform_(std::move(platform)), pending_(std::move(pending)) {}

  void Update() override {
    std::vector<std::function<void()>> answers = std::move(pending_->answers);
    pending_->answers.clear();
    for (auto& answer : answers) answer();
  }

  void QuickLogin(std::string nonce, OnCredential onCredential, OnError onError) override {
    ++platform_->quickLogins;
    platform_->nonces.push_back(std::move(nonce));
    Answer(platform_->quickLogin, platform_->quickLoginError, std::move(onCredential), std::move(onError));
  }

  void LoginWithAppleId(int options, std::string nonce, OnCredential onCredential, OnError onError) override {
    ++platform_->interactiveLogins;
    platform_->interactiveOptions.push_back(options);
    platform_->nonces.push_back(std::move(nonce));
    Answer(platform_->interactiveLogin, platform_->interactiveError, std::move(onCredential), std::move(onError));
  }

  void GetCredentialState(std::string appleUserId, std::function<void(AppleCredentialState)> onState,
                          OnError onError) override {
    auto found = platform_->states.find(appleUserId);
    if (found == platform_->states.end()) {
      AppleAuthError error{AppleAuthErrorCode::Failed, "No such Apple user"};
      pending_->answers.push_back([onError, error] { onError(error); });
      return;
    }
    AppleCredentialState state = found->second;
    pending_->answers.push_back([onState, state] { onState(state); });
  }

  void SetCredentialsRevokedCallback(std::function<void(const std::string&)> onRevoked) override {
    pending_->onRevoked = std::move(onRevoked);
  }

 private:
  void Answer(const std::optional<AppleCredential>& credential, const AppleAuthError& error, OnCredential onCredential,
              OnError onError) {
    if (credential) {
      pending_->answers.push_back([onCredential, answer = *credential] { onCredential(answer); });
    } else {
      pending_->answers.push_back([onError, error] { onError(error); });
    }
  }

  std::shared_ptr<InMemoryAppleSignIn> platform_;
  std::shared_ptr<InMemoryAppleSignIn::Pending> pending_;
};

std::unique_ptr<AppleSignInManager> InMemoryAppleSignIn::CreateManager() {
  ++managersCreated;
  latest_ = std::make_shared<Pending>();
  return std::make_unique<InMemoryAppleManager>(shared_from_this(), latest_);
}

void InMemoryAppleSignIn::Revoke(std::string note) {
  if (!latest_) return;
  std::shared_ptr<Pending> pending = latest_;
  pending->answers.push_back([pending, note] {
    if (pending->onRevoked) pending->onRevoked(note);
  });
}

namespace {

IdentityServices& Slot() {
  static engine::ProcessState<IdentityServices> slot;
  return slot.Get();
}

}  // namespace

const IdentityServices& Identity() {
  if (!Slot().gameServices) InstallInMemoryIdentity();
  return Slot();
}

void SetIdentity(IdentityServices services) { Slot() = std::move(services); }

InMemoryIdentity InstallInMemoryIdentity(bool withApple) {
  InMemoryIdentity identity{std::make_shared<InMemoryAccountSignIn>(), std::make_shared<InMemoryGameServices>(),
                            withApple ? std::make_shared<InMemoryAppleSignIn>() : nullptr};
  SetIdentity({identity.accountSignIn, identity.gameServices, identity.apple});
  return identity;
}

}  // namespace services
