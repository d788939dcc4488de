#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "framework/online/auth/auth_type.h"
#include "services/backend/account_backend.h"

namespace orvix {

// The boot's sign-in panel: shown when the boot finds nobody signed in. A first launch signs in silently and
// anonymously; otherwise it may try the game-services sign-in (falling back to an anonymous one), and else waits
// for the player's button. It stays until some sign-in succeeds; the boot's step hears that success itself.
class AuthenticateNode : public engine::Component {
 public:
  static constexpr const char* kFirstAuth = "qxw-first-auth";

  static void Reflect(engine::TypeInfo<AuthenticateNode>& type);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Show();
  void Login(AuthType type);
  void DisableAutoAnonymousLogin() { autoLoginAnonymous = false; }
  void OnAuthenticateSuccess(const services::BackendUser& user);
  void OnAuthenticateFailed(int code);
  void SignInByEmailClick();
  void OnBackFromSignInByEmail();

  // No behaviour on this platform.
  bool autoLoginGameCenter = false;
  engine::Handle<engine::Button> gameCenterButton;
  engine::Handle<engine::Button> signInAppleButton;
  bool autoLoginPlayGames = false;
  engine::Handle<engine::Button> playGamesButton;
  engine::Handle<engine::Button> googleButton;
  engine::Handle<engine::Button> facebookButton;
  engine::Handle<engine::Button> signInByEmailButton;
  engine::Handle<engine::Button> anonymousButton;
  // Anonymous sign-in is offered on this device: its button shows and the first launch may use it silently.
  bool anonymousOnDevice = true;
  bool autoLoginAnonymous = true;
  engine::Handle<engine::SceneObject> signInMethodsNode;
  engine::WiredEvent<> doAuth;
  engine::WiredEvent<> authFailed;
  engine::WiredEvent<> authSuccess;

 private:
  void SetMethodsShown(bool shown);
  void WireLogin(const engine::Handle<engine::Button>& button, AuthType type);

  AuthType authType = AuthType::Anonymous;
};

}  // namespace orvix
