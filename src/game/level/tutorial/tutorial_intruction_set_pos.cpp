#include "game/level/tutorial/tutorial_intruction_set_pos.h"

#include "engine/canvas/rect_transform.h"
#include "game/ads/change_size_for_vip.h"
#include "game/ads/vip_state.h"
#include "game/level/tutorial/tutorial_controller.h"

namespace game {

void TutorialIntructionSetPos::Reflect(engine::TypeInfo<TutorialIntructionSetPos>& type) {
  type.Base<engine::Component>()
      .Field("intructionRectt", &TutorialIntructionSetPos::intructionRectt)
      .Field("upPoint", &TutorialIntructionSetPos::upPoint)
      .Field("downPoint", &TutorialIntructionSetPos::downPoint);
}

void TutorialIntructionSetPos::OnEnable() {
  engine::RectTransform* rect = intructionRectt.Get();
  if (!rect) return;
  const TutorialController* controller = TutorialController::Existing();
  const bool down = controller && controller->instructionDownPointY;
  rect->SetAnchoredPosition({rect->AnchoredPosition().x, down ? LowPoint() : upPoint});
}

// The low box stands under the tray, and the tray rises by half the bottom banner's strip while the player sees
// ads, as the level's picture does: the box rises with it and keeps clear of the banner.
float TutorialIntructionSetPos::LowPoint() const {
  return vip::IsVip() ? downPoint : downPoint + ChangeSizeForVip::BannerAdsSize() / 2;
}

}  // namespace game
