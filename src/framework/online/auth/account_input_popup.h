#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/core/reflection.h"
#include "engine/tween/tween.h"
#include "framework/ui/popups/base_popup.h"

namespace orvix {

// What the account dialogs with input fields share: a line for a validation error, which clears itself 3 s of
// real time after the latest error, and the checks of what was typed.
class AccountInputPopup : public BasePopup {
 public:
  static constexpr float kErrorSeconds = 3;
  static constexpr int kMinPasswordLength = 6;

  static void Reflect(engine::TypeInfo<AccountInputPopup>& type);

  void SetError(const std::string& error);

  // Counted in UTF-16 code units, as the account server counts them.
  static bool PasswordTooShort(std::string_view password);
  static std::string Typed(const engine::Handle<engine::TextField>& field);
  static void Clear(const engine::Handle<engine::TextField>& field);
  static void SetInteractable(const engine::Handle<engine::Button>& button, bool interactable);
  // Wires a button's click to a method of this popup, replacing what code wired before.
  template <typename Popup>
  void Wire(const engine::Handle<engine::Button>& button, void (Popup::*click)()) {
    if (!button) return;
    auto* self = static_cast<Popup*>(this);
    button->onClick = [self, click] { (self->*click)(); };
  }

  engine::Handle<engine::Text> errorText;

 protected:
  void ClearError();
  // This dialog hides when the news popup does.
  void CloseWith(BasePopup* info);

  engine::Tween errorClearCall;
};

}  // namespace orvix
