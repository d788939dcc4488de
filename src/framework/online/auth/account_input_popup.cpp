/*
 * Shows validation errors on a dialog's error line and gives its dialogs helpers that tolerate
 * handles left unset. SetError and ClearError share one delayed call, so the latest error alone
 * decides when the line empties.
 */
#include "framework/online/auth/account_input_popup.h"

#include "engine/text/utf8.h"
#include "engine/tween/value_tweens.h"

namespace orvix {

void AccountInputPopup::Reflect(engine::TypeInfo<AccountInputPopup>& type) {
  type.Base<BasePopup>().Field("errorText", &AccountInputPopup::errorText);
}

void AccountInputPopup::SetError(const std::string& error) {
  // The earlier countdown has to die first, or it would blank this newer message before its own
  // time is up.
  errorClearCall.Kill();
  if (errorText) errorText->SetText(error);
  errorClearCall = engine::tween::DelayedCall(kErrorSeconds,
                                              [this] {
                                                if (errorText) errorText->SetText("");
                                                errorClearCall.Reset();
                                              })
                       .InRealTime()
                       .SetTarget(*this);
}

void AccountInputPopup::ClearError() {
  errorClearCall.Kill();
  errorClearCall.Reset();
  if (errorText) errorText->SetText("");
}

void AccountInputPopup::CloseWith(BasePopup* info) {
  if (!info) return;
  // The news popup may outlive this dialog, so its callback tests a handle instead of trusting a
  // bare pointer.
  engine::Handle<AccountInputPopup> self(*this);
  info->onHide = [self] {
    if (self) self->Hide();
  };
}

bool AccountInputPopup::PasswordTooShort(std::string_view password) {
  int units = 0;
  // Code points above U+FFFF take a surrogate pair: three such emoji give 6 units and pass, five
  // plain letters give 5 and are too short.
  for (char32_t point : engine::DecodeUtf8(password)) units += point > 0xFFFF ? 2 : 1;
  return units < kMinPasswordLength;
}

std::string AccountInputPopup::Typed(const engine::Handle<engine::TextField>& field) {
  return field ? field->GetText() : std::string();
}

void AccountInputPopup::Clear(const engine::Handle<engine::TextField>& field) {
  if (field) field->SetText("");
}

void AccountInputPopup::SetInteractable(const engine::Handle<engine::Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

}  // namespace orvix
