/*
 * Polls the popup state every frame through ShowWhileNoPopup, the same helper that
 * HideWhenShowPopup uses, and shows or hides purchaseNode accordingly.
 */
#include "game/screens/adapt/check_purchase_main_view.h"

#include "game/screens/adapt/hide_when_show_popup.h"

namespace game {

void CheckPurchaseMainView::Reflect(engine::TypeInfo<CheckPurchaseMainView>& type) {
  type.Base<engine::Component>().Field("purchaseNode", &CheckPurchaseMainView::purchaseNode);
}

void CheckPurchaseMainView::Update() { ShowWhileNoPopup(purchaseNode); }

}  // namespace game
