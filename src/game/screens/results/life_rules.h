#pragma once

namespace game {

// The life gate of a level start: no life while the counter is empty and no unlimited lives run.
bool NoLifeAvailable();
// Below the counter's maximum with no unlimited lives running: a refill can be bought.
bool LivesNotFull();

}  // namespace game
