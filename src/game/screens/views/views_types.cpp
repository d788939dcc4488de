/*
 * Enters the three views in the engine's type registry, each under a string equal to its class
 * name.
 */
#include "game/screens/views/views_types.h"

#include "engine/core/reflection.h"
#include "game/screens/views/in_game_view.h"
#include "game/screens/views/loading_view.h"
#include "game/screens/views/main_view.h"

namespace game {

void RegisterViewsTypes() {
  engine::types::Register<MainView>("MainView");
  engine::types::Register<LoadingView>("LoadingView");
  engine::types::Register<InGameView>("InGameView");
}

}  // namespace game
