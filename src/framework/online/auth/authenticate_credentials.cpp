/*
 * Obtains the provider credentials and looks up the game-services player. Each maker asks a device
 * service who the player is and turns the answer into a credential for the backend; an empty
 * result means that no sign-in came about, while other failures travel as exceptions. Google and
 * Apple also leave the account's e-mail in the shared state, where LinkingEmail reads it. RunLogin
 * and RunLink reach the makers through the map filled in State().
 */
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "framework/online/auth/authenticate.h"
#include "framework/online/auth/authenticate_state.h"
#include "framework/online/auth/sign_in_with_apple_helper.h"
#include "framework/startup/global_config.h"
#include "services/identity/identity.h"

namespace orvix {
namespace {

std::string WebClientId() {
  // The config instance may be absent; an empty id is then passed on instead of failing here.
  const GlobalConfig* config = GlobalConfig::Ins();
  return config ? config->googleWebClientId : std::string();
}

bool DebugLog() {
  const GlobalConfig* config = GlobalConfig::Ins();
  return config && config->DebugLog();
}

services::GameServicesPlatform& GameServices() { return *services::Identity().gameServices; }

// The game-services player, signed in with the app's web client id; none when the platform declined.
engine::Task<std::optional<services::GameServicesUser>> SignInGameServices() {
  GameServices().Activate(WebClientId());
  return GameServices().Authenticate();
}

}  // namespace

engine::Task<std::optional<services::Credential>> Authenticate::GetGoogleCredential() {
  // The local shared pointer keeps the service alive across the await.
  std::shared_ptr<services::AccountSignIn> signIn = services::Identity().accountSignIn;
  if (!signIn) throw std::runtime_error("This device has no account sign-in");
  // Configuration happens once, so a later call keeps the first client id, whereas debug logging
  // is set anew on each call.
  if (!signIn->Configured()) signIn->Configure({true, true, true, true, WebClientId()});
  signIn->SetDebugLogging(DebugLog());
  std::optional<services::SignedInAccount> account;
  try {
    account = co_await signIn->SignIn();
  } catch (const services::AccountSignInError& error) {
    // This error type is logged and then treated like an empty answer, so a login ends in a
    // failure with kNoCode. Other exceptions pass through to the caller.
    engine::LogError("GetGoogleCredential - {} - {}", error.status, error.what());
  }
  if (!account) co_return std::nullopt;
  // Written only with an account in hand, so an attempt that gives none leaves the previous
  // address in place.
  auth_detail::State().linkingEmail = account->email;
  co_return services::Credential::Provider(services::kGoogleProvider, account->idToken);
}

// The credential carries the platform's one-time code as its token.
engine::Task<std::optional<services::Credential>> Authenticate::GetPlayGamesCredential() {
  std::optional<services::GameServicesUser> player = co_await SignInGameServices();
  if (!player) co_return std::nullopt;
  std::string code = co_await GameServices().RequestServerSideAccess(true);
  co_return services::Credential::Provider(services::kPlayGamesProvider, std::move(code));
}

engine::Task<std::optional<services::Credential>> Authenticate::GetAppleCredential() {
  std::optional<services::Credential> credential = co_await SignInWithAppleHelper::GetCredential();
  if (credential) auth_detail::State().linkingEmail = SignInWithAppleHelper::Email();
  co_return credential;
}

// The other platform's game-services player; here the one game-services platform the device has.
engine::Task<std::optional<services::Credential>> Authenticate::GetGameCenterCredential() {
  std::optional<services::GameServicesUser> player = co_await GameServices().Authenticate();
  if (!player) co_return std::nullopt;
  // Here the backend builds the credential, from the player's id; the other makers get theirs
  // without asking it.
  co_return co_await Auth().GameServicesCredential(player->id);
}

// A declined player is an exception here, unlike in the credential makers, because the return type
// has no empty state.
engine::Task<services::GameServicesUser> Authenticate::LoadSocialUser() {
  std::optional<services::GameServicesUser> player = co_await SignInGameServices();
  if (!player) {
    engine::LogInfo("GetUserSocialName failed");
    throw std::runtime_error("Failed to Authenticate In PlayGamesPlatform");
  }
  engine::LogInfo("GetUserSocialName {} - {}", player->userName, player->id);
  co_return *player;
}

}  // namespace orvix
