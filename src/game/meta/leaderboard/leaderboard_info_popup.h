#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "game/screens/popups/base_popup_ext.h"

namespace game {

// Tells how the weekly boards, the gems tiers and the points chest work. Its button takes taps only once the text
// is there, so a quick tap cannot close it unread.
class LeaderboardInfoPopup : public BasePopupExt {
 public:
  static constexpr const char* kPopupName = "LeaderboardInfo";

  static void Reflect(engine::TypeInfo<LeaderboardInfoPopup>& type);

  static LeaderboardInfoPopup* Show();

  void Start() override;
  void OnShow() override;
  void Update() override;

  engine::Handle<engine::Button> button;
  engine::Handle<engine::SceneObject> text;
};

}  // namespace game
