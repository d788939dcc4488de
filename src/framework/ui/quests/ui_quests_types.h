#pragma once

namespace orvix {

// Registers the quest progress drawer with the reflection.
void RegisterUIQuestsTypes();

}  // namespace orvix
