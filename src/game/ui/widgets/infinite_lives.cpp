/*
 * Reads the time left from the save record, giving 0 when record or deadline is missing.
 */
#include "game/ui/widgets/infinite_lives.h"

#include "game/state/user_save_data.h"

namespace game {

double InfiniteLivesLeft() {
  UserSaveData* save = UserSaveData::Ins();
  return save && save->healthProtectTime ? save->healthProtectTime->DiffSeconds() : 0;
}

}  // namespace game
