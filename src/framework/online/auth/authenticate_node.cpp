/*
 * Drives the sign-in panel. A button or an automatic login goes through Login, which hides the
 * methods and hands the kind to Authenticate; the answer comes back through the process-wide
 * events, which the panel hears only while it is enabled. Success keeps the methods hidden, and
 * failure shows them again unless an anonymous attempt follows first. E-mail sign-in leaves the
 * panel for a popup and returns through its back callback.
 */
#include "framework/online/auth/authenticate_node.h"

#include "engine/device/preferences.h"
#include "framework/online/auth/auth_settings.h"
#include "framework/online/auth/authenticate.h"
#include "framework/online/auth/sign_in_by_email_popup.h"

namespace orvix {
namespace {

void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}

}  // namespace

void AuthenticateNode::Reflect(engine::TypeInfo<AuthenticateNode>& type) {
  type.Base<engine::Component>()
      .Field("autoLoginGameCenter", &AuthenticateNode::autoLoginGameCenter)
      .Field("gameCenterButton", &AuthenticateNode::gameCenterButton)
      .Field("signInAppleButton", &AuthenticateNode::signInAppleButton)
      .Field("autoLoginPlayGames", &AuthenticateNode::autoLoginPlayGames)
      .Field("playGamesButton", &AuthenticateNode::playGamesButton)
      .Field("googleButton", &AuthenticateNode::googleButton)
      .Field("facebookButton", &AuthenticateNode::facebookButton)
      .Field("signInByEmailButton", &AuthenticateNode::signInByEmailButton)
      .Field("anonymousButton", &AuthenticateNode::anonymousButton)
      .Field("anonymousOnDevice", &AuthenticateNode::anonymousOnDevice)
      .Field("autoLoginAnonymous", &AuthenticateNode::autoLoginAnonymous)
      .Field("signInMethodsNode", &AuthenticateNode::signInMethodsNode)
      .Field("doAuth", &AuthenticateNode::doAuth)
      .Field("authFailed", &AuthenticateNode::authFailed)
      .Field("authSuccess", &AuthenticateNode::authSuccess)
      .Method("Show", &AuthenticateNode::Show)
      .Method("DisableAutoAnonymousLogin", &AuthenticateNode::DisableAutoAnonymousLogin)
      .Method("SignInByEmailClick", &AuthenticateNode::SignInByEmailClick);
}

void AuthenticateNode::Start() {
  SetShown(signInAppleButton, false);
  SetShown(gameCenterButton, false);
  SetShown(playGamesButton, true);
  SetShown(googleButton, true);
  SetShown(signInByEmailButton, true);
  // This only ever hides: with anonymousOnDevice set, the button keeps the visibility the scene
  // gave it.
  if (!anonymousOnDevice) SetShown(anonymousButton, false);
  WireLogin(gameCenterButton, AuthType::GameCenter);
  WireLogin(signInAppleButton, AuthType::Apple);
  WireLogin(googleButton, AuthType::Google);
  WireLogin(playGamesButton, AuthType::PlayGames);
  // The visibility of this button is left as the scene has it. A click fails for want of a
  // credential maker, which brings the methods back.
  WireLogin(facebookButton, AuthType::Facebook);
  WireLogin(anonymousButton, AuthType::Anonymous);
  if (signInByEmailButton) signInByEmailButton->onClick = [this] { SignInByEmailClick(); };
}

void AuthenticateNode::WireLogin(const engine::Handle<engine::Button>& button, AuthType type) {
  if (button) button->onClick = [this, type] { Login(type); };
}

void AuthenticateNode::OnEnable() {
  SetMethodsShown(true);
  Authenticate::authenticateFailed().Add([this](int code) { OnAuthenticateFailed(code); }, this);
  Authenticate::authenticateSuccess().Add([this](const services::BackendUser& user) { OnAuthenticateSuccess(user); },
                                          this);
}

// The listeners capture this panel, so both must go when it is disabled; the owner passed to Add
// is what finds them here.
void AuthenticateNode::OnDisable() {
  Authenticate::authenticateFailed().RemoveOwner(this);
  Authenticate::authenticateSuccess().RemoveOwner(this);
}

void AuthenticateNode::Show() {
  // The switches are changed on the component itself, so clearing autoLoginPlayGames also turns
  // off the anonymous fallback in OnAuthenticateFailed.
  if (!AuthSettings::Load().silentSignIn) {
    autoLoginAnonymous = false;
    autoLoginPlayGames = false;
  }
  // Activation comes before any login because OnEnable subscribes to the events; an answer raised
  // earlier would go unheard.
  Owner().SetActive(true);
  engine::Preferences& preferences = engine::Preferences::Get();
  // An absent kFirstAuth reads as 1, so the first launch qualifies. The 0 stored below sends later
  // launches on to the Play Games check, even if this anonymous attempt fails.
  if (anonymousOnDevice && autoLoginAnonymous && preferences.GetInt(kFirstAuth, 1) == 1) {
    Login(AuthType::Anonymous);
    preferences.SetInt(kFirstAuth, 0);
    preferences.Save();
    // Leaving here keeps the two automatic logins from running at once.
    return;
  }
  if (autoLoginPlayGames) Login(AuthType::PlayGames);
}

void AuthenticateNode::Login(AuthType type) {
  // Stored before the login starts, since the failure handler reads it to choose between the
  // fallback and the buttons.
  authType = type;
  doAuth.Raise();
  SetMethodsShown(false);
  Authenticate::Login(type);
}

// Sign-ins started elsewhere, such as one by e-mail, arrive here too while the panel is enabled,
// as the events are not tied to the caller.
void AuthenticateNode::OnAuthenticateSuccess(const services::BackendUser&) {
  SetMethodsShown(false);
  authSuccess.Raise();
}

void AuthenticateNode::OnAuthenticateFailed(int) {
  // The fallback cannot loop: Login sets authType to Anonymous, so a second failure skips this
  // branch, shows the methods and raises authFailed. A Play Games login by button takes the same
  // path while autoLoginPlayGames is set.
  if (autoLoginPlayGames && authType == AuthType::PlayGames) {
    Login(AuthType::Anonymous);
    return;
  }
  SetMethodsShown(true);
  authFailed.Raise();
}

void AuthenticateNode::SignInByEmailClick() {
  SetMethodsShown(false);
  SignInByEmailPopup* popup = SignInByEmailPopup::Show();
  engine::Handle<AuthenticateNode> self(*this);
  if (popup) {
    // Backing out raises no authentication event, so this callback is what brings the methods
    // back. The handle covers a panel destroyed while the popup is open.
    popup->onBack = [self] {
      if (self) self->OnBackFromSignInByEmail();
    };
  }
}

void AuthenticateNode::OnBackFromSignInByEmail() { SetMethodsShown(true); }

void AuthenticateNode::SetMethodsShown(bool shown) {
  if (signInMethodsNode) signInMethodsNode->SetActive(shown);
}

}  // namespace orvix
