/*
 * Sorts the stored lose counter into three states: 2 gives NORMAL, 3 gives MAX_ADS, 4 gives
 * THRESHOLD.
 */
#include "game/level/play/code_utility.h"

#include "game/state/user_property.h"

namespace game {

ProgressState CodeUtility::GetCurrentLoseProgressState() {
  const int losses = UserProperty::userContLose().AsInt();
  if (losses > 3) return ProgressState::THRESHOLD;
  if (losses == 3) return ProgressState::MAX_ADS;
  return ProgressState::NORMAL;
}

}  // namespace game
