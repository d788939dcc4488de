/*
 * Reads the cheat flag of the global config; while no config exists the answer is no.
 */
#include "game/level/cheats/cheats_enabled.h"

#include "framework/startup/global_config.h"

namespace game {

bool CheatsEnabled() {
  const orvix::GlobalConfig* config = orvix::GlobalConfig::Ins();
  return config && config->CheatEnabled();
}

}  // namespace game
