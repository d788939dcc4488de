/*
 * Reacts to the page set's own onPageWillChange while enabled. The incoming tab's name decides
 * whether a profile or rating prompt is due, and comparing it with lastTabName tells when the room
 * page is entered or left.
 */
#include "game/screens/home/ui_custom_pages.h"

#include "game/boot/check_rating.h"
#include "game/level/play/game_broker.h"
#include "game/meta/profile/profile_popup.h"
#include "game/screens/home/page_define.h"
#include "game/state/user_property.h"

namespace game {

void UICustomPages::Reflect(engine::TypeInfo<UICustomPages>& type) {
  type.Base<orvix::UIPages>().Field("lastTabName", &UICustomPages::lastTabName);
}

void UICustomPages::OnEnable() {
  orvix::UIPages::OnEnable();
  onPageWillChange.Add([this](orvix::UITabItem* tabItem) { OnPageWillChange(tabItem); },
                       static_cast<const engine::Object*>(this));
}

void UICustomPages::OnDisable() {
  // Removal goes by owner, so the pointer must be the same engine::Object one that OnEnable
  // passed.
  onPageWillChange.RemoveOwner(static_cast<const engine::Object*>(this));
  orvix::UIPages::OnDisable();
}

void UICustomPages::OnPageWillChange(orvix::UITabItem* tabItem) {
  if (!tabItem) return;
  const std::string name = tabItem->Name();
  if (name == PageDefine::kLeaderboard && UserProperty::IsFirstChangeName().AsInt() == 0) {
    ProfilePopup::Show();
  }
  if (name == PageDefine::kHome && UserProperty::IsRating().AsInt() == 0) {
    CheckRating::CheckGameRating();
  }
  // HOME to ROOM sends ShowRoomTab, ROOM to HOME sends HideRoomTab, and ROOM to ROOM sends
  // nothing.
  if (lastTabName != PageDefine::kRoom && name == PageDefine::kRoom) {
    GameBroker::Notify({"ShowRoomTab"});
  } else if (lastTabName == PageDefine::kRoom && name != PageDefine::kRoom) {
    GameBroker::Notify({"HideRoomTab"});
  }
  // Stored last, because both tests above need the previous page.
  lastTabName = name;
}

}  // namespace game
