/*
 * Hands a rectangle to the tutorial manager, and does nothing if the handle is empty or no manager
 * exists.
 */
#include "game/level/tutorial/tutorial_focus.h"

#include "engine/canvas/rect_transform.h"
#include "framework/tutorial/tutorial_manager.h"

namespace game {

void FocusTutorialOn(const engine::Handle<engine::RectTransform>& rect) {
  orvix::TutorialManager* manager = orvix::TutorialManager::Existing();
  if (rect && manager) manager->FocusToTarget(*rect);
}

}  // namespace game
