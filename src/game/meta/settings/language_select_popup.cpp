/*
 * Shows the language list as a single kept popup and sends both the back button and the close
 * button through CloseToHome, so a player without a name is led to the home page by either.
 */
#include "game/meta/settings/language_select_popup.h"

#include "game/meta/settings/close_to_home.h"
#include "game/ui/helpers/kept_popup.h"

namespace game {

void LanguageSelectPopup::Reflect(engine::TypeInfo<LanguageSelectPopup>& type) {
  type.Base<BasePopupExt>().Field("backButton", &LanguageSelectPopup::backButton);
}

LanguageSelectPopup* LanguageSelectPopup::Show() {
  return KeptPopup<LanguageSelectPopup>::Show(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
}

// Hides directly, without the CloseToHome step.
void LanguageSelectPopup::Dismiss() { KeptPopup<LanguageSelectPopup>::Dismiss(); }

LanguageSelectPopup* LanguageSelectPopup::Ins() { return KeptPopup<LanguageSelectPopup>::Ins(); }

void LanguageSelectPopup::Start() {
  BasePopupExt::Start();
  if (backButton) backButton->onClick.Add([this] { CloseToHome(*this); }, this);
}

void LanguageSelectPopup::OnCloseButtonTap() { CloseToHome(*this); }

}  // namespace game
