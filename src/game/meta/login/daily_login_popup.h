#pragma once

#include "engine/core/reflection.h"
#include "framework/ui/popups/base_popup.h"

namespace game {

// The week of login rewards: one quest row a day of the daily login group. Once it starts to hide it tells the
// home badge to look again.
class DailyLoginPopup : public orvix::BasePopup {
 public:
  static constexpr const char* kPopupName = "DailyLogin";
  // The scope of the player's quests that the home badge hears.
  static constexpr const char* kSetDailyLoginStatus = "SetDailyLoginStatus";

  static void Reflect(engine::TypeInfo<DailyLoginPopup>& type);

  // At once, outside the queue.
  static DailyLoginPopup* Show();

  void OnWillHide() override;
};

}  // namespace game
