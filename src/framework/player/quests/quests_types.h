#pragma once

namespace orvix {

// Registers the player's quests, quest groups and their saved part with the reflection.
void RegisterPlayerQuestTypes();

}  // namespace orvix
