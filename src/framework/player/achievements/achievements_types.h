#pragma once

namespace orvix {

// Registers the player's achievements and their saved part with the reflection.
void RegisterAchievementsTypes();

}  // namespace orvix
