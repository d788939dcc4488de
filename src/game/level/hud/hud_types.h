#pragma once

namespace game {

// The in-level HUD's widgets: timer, booster buttons, start tap and the level-end panels.
void RegisterHudTypes();

}  // namespace game
