#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "game/screens/popups/base_popup_ext.h"

namespace game {

// The list of languages to play in; at most one is open.
class LanguageSelectPopup : public BasePopupExt {
 public:
  // The name the popup registry knows it by.
  static constexpr const char* kPopupName = "LanguageSelect";

  static void Reflect(engine::TypeInfo<LanguageSelectPopup>& type);

  static LanguageSelectPopup* Show();
  static void Dismiss();
  static LanguageSelectPopup* Ins();

  void Start() override;
  void OnCloseButtonTap() override;

  engine::Handle<engine::Button> backButton;
};

}  // namespace game
