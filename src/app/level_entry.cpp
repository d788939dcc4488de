#include "app/level_entry.h"

#include "app/player_start.h"
#include "engine/core/wait.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/play/game_broker.h"
#include "game/screens/views/in_game_view.h"
#include "game/state/user_save_data.h"

namespace app {

engine::Task<void> EnterCurrentLevel() {
  co_await StartPlayer();
  // The level controller reads its remote lists when it starts, in the first frame.
  co_await engine::NextFrame();
  if (!game::GameBroker::GetGameManager()) co_return;
  if (game::SoundManager* sound = game::SoundManager::Ins()) sound->PlayBGMusic();
  game::DailyPuzzleDefine::SetDPMode(false);
  game::InGameView::Show();
  game::GameBroker::EnterLevel(false);
  if (game::UserSaveData* record = game::UserSaveData::Ins()) record->EnterGame();
}

}  // namespace app
