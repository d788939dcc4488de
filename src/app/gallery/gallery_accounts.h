#pragma once

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace app {

// The gallery's accounts page: opens the account dialogs over the gallery player's in-memory accounts, shows who
// is signed in and the last mail the accounts sent, and stands in for the mailed link that proves an address.
class GalleryAccounts : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GalleryAccounts>& type);

  void OnEnable() override;
  void OnDisable() override;
  // A mail changes no account, so the page looks for new ones itself.
  void Update() override;

  void ShowSignIn();
  void ShowCreateAccount();
  void ShowForgotPassword();
  void ShowChangePassword();
  // Marks the signed-in address as proven, as opening the mailed link would.
  void VerifyEmail();
  void SignOut();

  engine::Handle<engine::Text> statusText;
  engine::Handle<engine::Text> mailText;

 private:
  void ShowState();

  std::size_t mailsShown_ = 0;
};

void RegisterGalleryAccountsTypes();

}  // namespace app
