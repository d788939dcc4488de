/*
 * Offers a level win to content as a reflected method and polls two shortcut keys every frame to
 * hold or release the tutorial.
 */
#include "game/level/cheats/cheat_win_in_game.h"

#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "game/level/cheats/cheat_actions.h"
#include "game/level/cheats/cheats_enabled.h"
#include "game/level/tutorial/tutorial_controller.h"

namespace game {

void CheatWinInGame::Reflect(engine::TypeInfo<CheatWinInGame>& type) {
  type.Base<engine::Component>().Method("CheatWin", &CheatWinInGame::CheatWin);
}

void CheatWinInGame::Start() {
  if (!CheatsEnabled()) Owner().Destroy();
}

void CheatWinInGame::Update() {
  const engine::CanvasInput& input = engine::CanvasSystem::Get().Input();
  TutorialController* tutorial = TutorialController::Existing();
  // The cheat flag is asked again each frame, so the keys do not depend on Start having removed
  // the object.
  if (!tutorial || !CheatsEnabled()) return;
  if (input.ShortcutPressed('z')) tutorial->PauseTutorial();
  if (input.ShortcutPressed('x')) tutorial->RemuseTutorial();
}

// Passing false leaves a playing tutorial's current step open while the level is won.
void CheatWinInGame::CheatWin() { cheats::WinLevel(false); }

}  // namespace game
