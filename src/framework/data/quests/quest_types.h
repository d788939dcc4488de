#pragma once

namespace orvix {

// Registers the quests, quest groups and points tracks with the reflection.
void RegisterQuestTypes();

}  // namespace orvix
