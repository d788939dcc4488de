/*
 * Listens for the fade loading control's go-to-main event and tests OfferDue afresh each time it
 * arrives, before the special offer popup is shown.
 */
#include "game/meta/shops/check_offer.h"

#include "engine/surfaces/ui_events.h"
#include "game/meta/shops/special_offer_popup.h"
#include "game/screens/adapt/fade_loading_control.h"
#include "game/state/remote_config_manager.h"
#include "game/state/user_save_data.h"

namespace game {

void CheckOffer::Reflect(engine::TypeInfo<CheckOffer>& type) {
  type.Base<engine::Component>().Method("OnGoToMain", &CheckOffer::OnGoToMain);
}

bool CheckOffer::OfferDue() {
  UserSaveData* record = UserSaveData::Ins();
  RemoteConfigManager* remote = RemoteConfigManager::Ins();
  // A missing save record or config manager counts as not due. Each pointer is tested before it is
  // used, so the order of the terms matters.
  return record && UserSaveData::RunOut(record->showSpecialOfferTime) && remote && remote->IsCompleteNewUserTutorial();
}

void CheckOffer::OnCreate() {
  engine::UIEvents::Listen(FadeLoadingControl::kGoToMain, [this] { OnGoToMain(); }, this);
}

void CheckOffer::OnGoToMain() {
  if (OfferDue()) SpecialOfferPopup::Show();
}

}  // namespace game
