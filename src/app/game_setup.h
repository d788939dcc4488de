#pragma once

#include "app/command_line.h"

namespace app {

enum class Sound { Device, Silent };

// Everything a run needs before its first frame: folders, classes, clock and chance, terms, sprites, sound, and
// the first scene. False when the first scene could not be loaded (the error is logged).
bool SetUpGame(const LaunchOptions& options, Sound sound);

// Quit reaches every component, then everything is destroyed.
void ShutDownGame();

}  // namespace app
