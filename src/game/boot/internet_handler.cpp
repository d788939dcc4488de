#include "game/boot/internet_handler.h"

#include "framework/startup/connectivity/internet_connection_watcher.h"
#include "game/meta/settings/internet_popup.h"

namespace game {

void InternetHandler::Reflect(engine::TypeInfo<InternetHandler>& type) {
  type.Base<engine::Component>()
      .Method("OnNoConnection", &InternetHandler::OnNoConnection)
      .Method("OnHaveConnection", &InternetHandler::OnHaveConnection);
}

// It listens for the rest of its life; the events drop it with it.
void InternetHandler::OnCreate() {
  orvix::InternetConnectionWatcher::OnNoConnection().Add([this] { OnNoConnection(); }, this);
  orvix::InternetConnectionWatcher::OnHaveConnection().Add([this] { OnHaveConnection(); }, this);
}

void InternetHandler::OnNoConnection() { InternetPopup::Show(); }

void InternetHandler::OnHaveConnection() { InternetPopup::Dismiss(); }

}  // namespace game
