/*
 * Shows the login rewards popup at once and, 0.1 seconds after it starts to hide, sends the quests
 * a notice that makes the home mark recheck its state.
 */
#include "game/meta/login/daily_login_popup.h"

#include <memory>

#include "engine/tween/value_tweens.h"
#include "framework/player/quests/user_quest.h"

namespace game {
namespace {

constexpr float kStatusDelay = 0.1f;

}  // namespace

void DailyLoginPopup::Reflect(engine::TypeInfo<DailyLoginPopup>& type) { type.Base<orvix::BasePopup>(); }

DailyLoginPopup* DailyLoginPopup::Show() {
  return orvix::BasePopup::Show<DailyLoginPopup>(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
}

void DailyLoginPopup::OnWillHide() {
  orvix::BasePopup::OnWillHide();
  // Not tied to the popup, which is gone by then.
  engine::tween::DelayedCall(kStatusDelay, [] {
    // Fetched when the delay ends, as the quests may be gone by then.
    if (std::shared_ptr<orvix::UserQuest> quests = orvix::UserQuest::Ins()) quests->Notify({kSetDailyLoginStatus});
  }).InRealTime();
}

}  // namespace game
