/*
 * Carries a level from its entry flags to its result popups. Play() only makes the level ready;
 * inGame turns on elsewhere, and the next Update() or Pause() that sees both flags marks it
 * started, which Resume() requires. Update() takes an emptied item list as the win, waits until
 * waitForAnim is no longer positive, and after a delay runs the chain of ad, race and rewards.
 * Delayed steps go through LevelDelay(), so that KillLevelSteps() can cancel them when another
 * level is entered.
 */
#include "game/level/play/game_manager.h"

#include <algorithm>

#include "engine/canvas/canvas_system.h"
#include "engine/core/field_codec.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene_render/scene_camera.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tweens.h"
#include "game/ads/ads_level_handler.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/effects/match_animation.h"
#include "game/level/effects/show_effect_controller.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_item_click.h"
#include "game/level/play/item_controller.h"
#include "game/level/play/item_pool.h"
#include "game/level/tutorial/tutorial_controller.h"
#include "game/meta/race/car_race_controller.h"
#include "game/meta/race/car_race_game_popup.h"
#include "game/meta/tiles/new_content_controller.h"
#include "game/meta/tiles/new_content_popup.h"
#include "game/screens/popups/level_failed_popup.h"
#include "game/screens/popups/pause_popup.h"
#include "game/screens/results/level_reward_popup.h"

namespace game {

// The strings are the names under which members are reached by reflection, so they must stay in
// step with whatever refers to them. State such as items, itemBox, star and levelConfig is not
// registered.
void GameManager::Reflect(engine::TypeInfo<GameManager>& type) {
  type.Base<engine::Component>()
      .Field("matchPartical", &GameManager::matchPartical)
      .Field("itemPool", &GameManager::itemPool)
      .Field("mainCamera", &GameManager::mainCamera)
      .Field("basketContainer", &GameManager::basketContainer)
      .Field("boxContainer", &GameManager::boxContainer)
      .Field("boxPoint", &GameManager::boxPoint)
      .Field("pipe", &GameManager::pipe)
      .Field("pipeEffect", &GameManager::pipeEffect)
      .Field("lsTutorial1Points", &GameManager::lsTutorial1Points)
      .Field("itemContainer", &GameManager::itemContainer)
      .Field("box", &GameManager::box)
      .Field("matchAnimation", &GameManager::matchAnimation)
      .Field("boxOffset", &GameManager::boxOffset)
      .Field("notShowSettingPauseApp", &GameManager::notShowSettingPauseApp)
      .Field("inGame", &GameManager::inGame)
      .Field("time", &GameManager::time)
      .Field("bonusTime", &GameManager::bonusTime)
      .Field("gameItemClick", &GameManager::gameItemClick)
      .Field("keyNotifi", &GameManager::keyNotifi)
      .Method("EnterLevel", &GameManager::EnterLevel)
      .Method("Pause", &GameManager::Pause)
      .Method("Resume", &GameManager::Resume)
      .Method("TimeUp", &GameManager::TimeUp)
      .Method("AddBonusTime", &GameManager::AddBonusTime)
      .Method("CleanBox", &GameManager::CleanBox)
      .Method("ShuffleAllItem", &GameManager::ShuffleAllItem)
      .Method("ClearPlaySpace", &GameManager::ClearPlaySpace);
}

void GameManager::Start() {
  // The container keeps its own x and y and takes only its depth from boxPoint.
  if (boxContainer && boxPoint) {
    const glm::vec3 at = boxContainer->Position();
    boxContainer->SetPosition({at.x, at.y, boxPoint->Position().z});
  }
  ReadRemoteLists();
  // A handle that is already set wins; the component lookup is only the fallback.
  if (!matchAnimation) matchAnimation = GetComponent<MatchAnimation>();
  if (!gameItemClick) gameItemClick = GetComponent<GameItemClick>();
  itemBox.clear();
  items.clear();
}

void GameManager::Update() {
  if (inGame && ready_) started_ = true;
  // Clearing endGame first makes this branch run once per win. It stands before the win test, so
  // the frame that detects the win never also starts the ending.
  if (endGame && waitForAnim <= 0) {
    endGame = false;
    GameBroker::Notify({"EndGameAndAnim"});
    if (ShowEffectController* effect = ShowEffectController::Ins()) effect->ShowNextViewEffect();
    // As a level step this delay dies when another level is entered, so the old level's popups
    // cannot open over the new one.
    LevelDelay(3, false, [this] { RunEndSequence(); });
    return;
  }
  // An empty list is a win only while inGame is set; EnterLevel() clears that flag before it
  // empties and refills the list. Dropping inGame here keeps the win from being found again on the
  // next frame.
  if (inGame && items.empty()) {
    endGame = true;
    inGame = false;
    won_ = true;
    EndGame();
  }
}

void GameManager::OnAppPause(bool paused) {
  if (!paused || !inGame) return;
  // The flag works once: it swallows a single app pause and resets itself, so the following one
  // shows the popup again.
  if (notShowSettingPauseApp) {
    notShowSettingPauseApp = false;
    return;
  }
  PausePopup::Show();
}

void GameManager::Play() {
  ready_ = true;
  GameBroker::Notify({"PlayLevel"});
  GameBroker::Notify({"CheckHint"});
}

void GameManager::Pause() {
  if (TutorialController* tutorial = TutorialController::Existing()) tutorial->PauseTutorial();
  // Update() may not have run since inGame was set, and the next line clears it. Without this
  // check a pause in that same frame would leave started_ false, and Resume() would refuse to go
  // on.
  if (inGame && ready_) started_ = true;
  inGame = false;
  if (gameItemClick) gameItemClick->ResetStatusObj();
  GameBroker::Notify({"Pause"});
}

void GameManager::Resume() {
  // Before the start tap the level waits for it; after a win there is nothing left to play.
  if (!started_ || won_) return;
  if (TutorialController* tutorial = TutorialController::Existing()) tutorial->RemuseTutorial();
  GameBroker::Notify({"Resume"});
  inGame = true;
}

void GameManager::TimeUp() {
  // started_ stays set and won_ stays false, so the level can still be continued by
  // AddBonusTime(), which sets inGame itself and sends no "Resume" notice.
  inGame = false;
  LevelFailedPopup::Show(LevelLoseType::TimeUp);
}

void GameManager::AddBonusTime() {
  continueFromLose = true;
  GameBroker::Notify({"Add Bonus Time"});
  inGame = true;
}

void GameManager::EndGame() { GameBroker::Notify({"EndGame"}); }

void GameManager::RunEndSequence() {
  // Whatever the interstitial answers, the result chain goes on: a running car race first, then the rewards.
  engine::Handle<GameManager> self(*this);
  AdsLevelHandler::CheckInterstitialAds("end", [self](bool) {
    if (!self) return;
    self->ShowCarRace();
    self->ShowLevelReward();
  });
}

void GameManager::ShowCarRace() {
  CarRaceController* race = CarRaceController::Ins();
  if (!race || !race->CheckStartRacing()) return;
  race->UpdatePlayerCarRage();
  CarRaceGamePopup::Show(true);
}

void GameManager::ShowLevelReward() {
  // While a tile set is still to come, its progress popup leads to the reward itself; daily puzzles skip it.
  NewContentController* tiles = NewContentController::Ins();
  if (tiles && tiles->CheckUnlockTile() && !DailyPuzzleDefine::DPMode()) {
    NewContentPopup::Show(NewContentType::NewTilesProgress);
  } else {
    LevelRewardPopup::Show(star);
  }
}

glm::vec3 GameManager::ToScreenPoint(glm::vec3 world) const {
  engine::SceneCamera* camera = mainCamera ? mainCamera.Get() : engine::SceneCamera::Main();
  // Without a camera the world position comes back unchanged, so the result is then not in pixels.
  if (!camera) return world;
  return camera->WorldToScreenPoint(engine::CanvasSystem::Get().ScreenSize(), world);
}

engine::Tween GameManager::LevelDelay(float seconds, bool realTime, std::function<void()> call) {
  // Steps whose handle has gone empty are dropped on each new call, which keeps the list from
  // growing through a long level.
  std::erase_if(levelSteps_, [](const engine::Tween& step) { return !step; });
  engine::Tween step = engine::tween::DelayedCall(seconds, std::move(call)).InRealTime(realTime).SetTarget(*this);
  levelSteps_.push_back(step);
  return step;
}

void GameManager::KillLevelSteps() {
  for (engine::Tween& step : levelSteps_) step.Kill();
  levelSteps_.clear();
  // The drop sequence is not in levelSteps_ and needs its own kill. Once killed it does not reach
  // its last callback, where the spawn sound normally stops, so the sound and the pipe effect are
  // stopped here too.
  dropSequence_.Kill();
  if (spawnSound_) spawnSound_.Stop();
  spawnSound_ = {};
  if (pipeEffect) pipeEffect->Stop();
}

std::vector<engine::Handle<ItemController>> GameManager::PileItems() const {
  std::vector<engine::Handle<ItemController>> pile;
  for (const engine::Handle<ItemController>& item : items) {
    // Dead handles are filtered out here because ShuffleAllItem() uses the result without checking
    // it again.
    if (item && !item->inBox) pile.push_back(item);
  }
  return pile;
}

}  // namespace game
