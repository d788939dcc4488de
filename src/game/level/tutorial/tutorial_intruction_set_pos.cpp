#include "game/level/tutorial/tutorial_intruction_set_pos.h"

#include "engine/canvas/rect_transform.h"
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
  rect->SetAnchoredPosition({rect->AnchoredPosition().x, down ? downPoint : upPoint});
}

}  // namespace game
