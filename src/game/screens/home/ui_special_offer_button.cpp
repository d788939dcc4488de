#include "game/screens/home/ui_special_offer_button.h"

#include "game/meta/shops/special_offer_popup.h"
#include "game/state/purchase_handler.h"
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

// A purchase while home shows may take today's offer off sale: the button goes at once rather than offering the
// taken package again until home is next shown.
void UISpecialOfferButton::OnEnable() {
  if (button) button->onClick.Add([this] { OnClick(); }, this);
  PurchaseHandler::onPurchaseSuccess().Add([this] { CheckSpecialOffer(); }, this);
  CheckSpecialOffer();
}

void UISpecialOfferButton::OnDisable() {
  if (button) button->onClick.RemoveOwner(this);
  PurchaseHandler::onPurchaseSuccess().RemoveOwner(this);
}

void UISpecialOfferButton::OnClick() {
  if (!OnSale()) {
    CheckSpecialOffer();
    return;
  }
  SpecialOfferPopup::Show();
}

// The deadline is restarted to the next midnight when today's offer is bought, so the button stays hidden until
// then. A day whose shop has no first package has no offer (a new player has no day's shop until the weekly shop
// picks one).
bool UISpecialOfferButton::OnSale() {
  UserSaveData* record = UserSaveData::Ins();
  return record && SpecialOfferPopup::TodayOffer() && UserSaveData::RunOut(record->showSpecialOfferTime);
}

void UISpecialOfferButton::CheckSpecialOffer() { Owner().SetActive(OnSale()); }

}  // namespace game
