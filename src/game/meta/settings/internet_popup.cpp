/*
 * Keeps the no-connection popup as a single instance through KeptPopup, and lets its retry
 * operation close it.
 */
#include "game/meta/settings/internet_popup.h"

#include "framework/startup/connectivity/internet_connection_watcher.h"
#include "game/ui/helpers/kept_popup.h"

namespace game {

void InternetPopup::Reflect(engine::TypeInfo<InternetPopup>& type) {
  type.Base<BasePopupExt>().Method("CheckInternet", &InternetPopup::CheckInternet);
}

InternetPopup* InternetPopup::Show() {
  return KeptPopup<InternetPopup>::Show(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
}

void InternetPopup::Dismiss() { KeptPopup<InternetPopup>::Dismiss(); }

InternetPopup* InternetPopup::Ins() { return KeptPopup<InternetPopup>::Ins(); }

// Dismisses only when the watcher reports a connection; otherwise the popup stays open and the
// player can try again.
void InternetPopup::CheckInternet() {
  if (orvix::InternetConnectionWatcher::Ins()->HaveInternet()) Dismiss();
}

}  // namespace game
