/*
 * Drives a page of account dialogs and writes two lines of text: who is signed in and the last
 * mail sent. Changes of user arrive through the authentication event while the page is enabled,
 * and new mail is noticed by comparing the outbox size in every Update. Both paths end in
 * ShowState, which rewrites the two lines together.
 */
#include "app/gallery/gallery_accounts.h"

#include <memory>
#include <string>

#include "framework/online/auth/authenticate.h"
#include "framework/online/auth/change_password_popup.h"
#include "framework/online/auth/create_account_popup.h"
#include "framework/online/auth/forgot_password_popup.h"
#include "framework/online/auth/sign_in_by_email_popup.h"
#include "services/backend/backend.h"
#include "services/backend/in_memory_accounts.h"

namespace app {
namespace {

// The in-memory accounts, when those are the installed ones.
services::InMemoryAccounts* LocalAccounts() {
  // The cast gives null when another kind of accounts is installed, so callers have to check it.
  return dynamic_cast<services::InMemoryAccounts*>(services::Backend().accounts.get());
}

std::string Describe(const services::BackendUser& user) {
  if (user.isAnonymous) return "Guest " + user.userId;
  std::string who = user.email.empty() ? user.userId : user.email;
  return who + (user.emailVerified ? " (verified)" : " (not verified)");
}

}  // namespace

void GalleryAccounts::Reflect(engine::TypeInfo<GalleryAccounts>& type) {
  type.Base<engine::Component>()
      .Field("statusText", &GalleryAccounts::statusText)
      .Field("mailText", &GalleryAccounts::mailText)
      .Method("ShowSignIn", &GalleryAccounts::ShowSignIn)
      .Method("ShowCreateAccount", &GalleryAccounts::ShowCreateAccount)
      .Method("ShowForgotPassword", &GalleryAccounts::ShowForgotPassword)
      .Method("ShowChangePassword", &GalleryAccounts::ShowChangePassword)
      .Method("VerifyEmail", &GalleryAccounts::VerifyEmail)
      .Method("SignOut", &GalleryAccounts::SignOut);
}

void GalleryAccounts::OnEnable() {
  // Registered with this as owner, so that OnDisable can remove the callback before its raw
  // pointer goes stale. The direct call below fills the page without waiting for a change.
  orvix::Authenticate::Auth().UserChanged().Add([this] { ShowState(); }, this);
  ShowState();
}

void GalleryAccounts::OnDisable() { orvix::Authenticate::Auth().UserChanged().RemoveOwner(this); }

void GalleryAccounts::Update() {
  services::InMemoryAccounts* accounts = LocalAccounts();
  if (accounts && accounts->outbox.size() != mailsShown_) ShowState();
}

void GalleryAccounts::ShowSignIn() { orvix::SignInByEmailPopup::Show(); }
void GalleryAccounts::ShowCreateAccount() { orvix::CreateAccountPopup::Show(); }
void GalleryAccounts::ShowForgotPassword() { orvix::ForgotPasswordPopup::Show(); }
void GalleryAccounts::ShowChangePassword() { orvix::ChangePasswordPopup::Show(); }

void GalleryAccounts::VerifyEmail() {
  std::optional<services::BackendUser> user = orvix::Authenticate::Auth().CurrentUser();
  services::InMemoryAccounts* accounts = LocalAccounts();
  // Does nothing for a user without an address, as there is nothing to verify.
  if (user && accounts && !user->email.empty()) accounts->SetEmailVerified(user->email, true);
}

void GalleryAccounts::SignOut() { orvix::Authenticate::Logout(); }

void GalleryAccounts::ShowState() {
  std::optional<services::BackendUser> user = orvix::Authenticate::Auth().CurrentUser();
  if (statusText) statusText->SetText(user ? Describe(*user) : "Nobody is signed in");
  services::InMemoryAccounts* accounts = LocalAccounts();
  // Stored before the check for mailText. Otherwise a page without that text would find the sizes
  // different and call ShowState again on every Update once a mail was sent.
  mailsShown_ = accounts ? accounts->outbox.size() : 0;
  if (!mailText) return;
  if (!accounts || accounts->outbox.empty()) {
    mailText->SetText("No mail sent yet");
  } else {
    const services::SentAccountMail& last = accounts->outbox.back();
    mailText->SetText("Last mail: " + last.kind + " to " + last.email);
  }
}

void RegisterGalleryAccountsTypes() { engine::types::Register<GalleryAccounts>("GalleryAccounts"); }

}  // namespace app
