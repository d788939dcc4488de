/*
 * Switches between two groups of objects according to whether unlimited lives are left. The time
 * is read only on enabling, so a change while the icon is showing needs a call to SetLiveUI.
 */
#include "game/ui/widgets/ui_live_icon_status.h"

#include "engine/scene/scene_object.h"
#include "game/ui/widgets/infinite_lives.h"

namespace game {

void UILiveIconStatus::Reflect(engine::TypeInfo<UILiveIconStatus>& type) {
  type.Base<engine::Component>()
      .Field("normalLiveGroup", &UILiveIconStatus::normalLiveGroup)
      .Field("infinityLiveGroup", &UILiveIconStatus::infinityLiveGroup)
      .Method("SetLiveUI", &UILiveIconStatus::SetLiveUI);
}

void UILiveIconStatus::OnEnable() { SetLiveUI(InfiniteLivesLeft() > 0); }

void UILiveIconStatus::SetLiveUI(bool isInfinity) {
  if (infinityLiveGroup) infinityLiveGroup->SetActive(isInfinity);
  if (normalLiveGroup) normalLiveGroup->SetActive(!isInfinity);
}

}  // namespace game
