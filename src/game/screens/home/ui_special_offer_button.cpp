#include "game/screens/home/ui_special_offer_button.h"

#include "game/meta/shops/special_offer_popup.h"
#include "game/state/user_save_data.h"

namespace game {

void UISpecialOfferButton::Reflect(engine::TypeInfo<UISpecialOfferButton>& type) {
  type.Base<engine::Component>()
      .Field("button", &UISpecialOfferButton::button)
      .Method("OnClick", &UISpecialOfferButton::OnClick)
      .Method("CheckSpecialOffer", &UISpecialOfferButton::CheckSpecialOffer);
}

void UISpecialOfferButton::OnCreate() {
  if (!button) button = GetComponent<engine::Button>();
}

void UISpecialOfferButton::OnEnable() {
  if (button) button->onClick.Add([this] { OnClick(); }, this);
  CheckSpecialOffer();
}

void UISpecialOfferButton::OnDisable() {
  if (button) button->onClick.RemoveOwner(this);
}

void UISpecialOfferButton::OnClick() { SpecialOfferPopup::Show(); }

// The deadline is restarted to the next midnight when today's offer is bought, so the button stays hidden until
// then. A day whose shop holds no package has no offer on sale: the offer shows the day's first package, and the
// button would open nothing (a new player has no day's shop until the weekly shop picks one).
void UISpecialOfferButton::CheckSpecialOffer() {
  UserSaveData* record = UserSaveData::Ins();
  const bool hasOffer = record && record->todayShop && !record->todayShop->shopElements.empty();
  Owner().SetActive(hasOffer && UserSaveData::RunOut(record->showSpecialOfferTime));
}

}  // namespace game
