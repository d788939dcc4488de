/*
 * Runs the developer cheat panel and its hot keys, mostly by forwarding to the cheats functions.
 * OnCreate publishes the live instance through Instance(), which Ins() hands to other code, and
 * OnDestroy withdraws it. The keys polled in Update and the methods exposed through Reflect share
 * the same handlers, except for the S key, which calls cheats::CloseTutorialStep directly.
 */
#include "game/level/cheats/game_cheat.h"

#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/core/process_reset.h"
#include "engine/surfaces/ui_events.h"
#include "game/level/cheats/cheat_actions.h"
#include "game/level/cheats/cheats_enabled.h"
#include "game/state/remote_config_manager.h"
#include "game/state/user_property.h"

namespace game {
namespace {

engine::Handle<GameCheat>& Instance() {
  static engine::ProcessState<engine::Handle<GameCheat>> instance;
  return instance.Get();
}

bool Pressed(char letter) { return engine::CanvasSystem::Get().Input().ShortcutPressed(letter); }

}  // namespace

void GameCheat::Reflect(engine::TypeInfo<GameCheat>& type) {
  type.Base<engine::Component>()
      .Field("container", &GameCheat::container)
      .Method("CheatTimeScale", &GameCheat::CheatTimeScale)
      .Method("CheatButton", &GameCheat::CheatButton)
      .Method("CheatWin", &GameCheat::CheatWin)
      .Method("CheatEndFisrtLevelStartTutorial", &GameCheat::CheatEndFisrtLevelStartTutorial)
      .Method("CheatFullLifeClick", &GameCheat::CheatFullLifeClick)
      .Method("CheatReset", &GameCheat::CheatReset)
      .Method("CheatDailyPuzzle", &GameCheat::CheatDailyPuzzle)
      .Method("CheatCarRace", &GameCheat::CheatCarRace);
}

GameCheat* GameCheat::Ins() { return Instance().Get(); }

void GameCheat::OnCreate() {
  // Leaving before the instance is published keeps this panel out of Ins() when cheats are off, so
  // callers that test the pointer do nothing.
  if (!CheatsEnabled()) {
    Owner().SetActive(false);
    return;
  }
  Instance() = engine::Handle<GameCheat>(*this);
  // The screens send "GoToInGame"; older scenes were wired to "GoToIngame". Either hides the panel.
  engine::UIEvents::Listen("GoToIngame", [this] { HidePanel(); }, this);
  engine::UIEvents::Listen("GoToInGame", [this] { HidePanel(); }, this);
  HidePanel();
}

void GameCheat::OnDestroy() {
  // Both listeners were added with this as their owner and capture it as a raw pointer, so one
  // Remove drops the pair before the component goes away.
  engine::UIEvents::Remove(this);
  // A panel that a newer one has replaced must not clear the newer one's entry.
  if (Instance().Get() == this) Instance() = {};
}

void GameCheat::Update() {
  if (!CheatsEnabled()) return;
  // The tests are independent, so two keys pressed in the same frame both act, in this order.
  if (Pressed('t')) CheatTimeScale();
  if (Pressed('c')) CheatButton();
  if (Pressed('s')) cheats::CloseTutorialStep();
  if (Pressed('w')) CheatWin();
  if (Pressed('e')) CheatEndFisrtLevelStartTutorial();
}

void GameCheat::CheatTimeScale() { cheats::ToggleTimeScale(); }

void GameCheat::CheatButton() { cheats::ToggleActive(container.Get()); }

void GameCheat::ShowCheatInput(engine::SceneObject* node) { cheats::ToggleActive(node); }

void GameCheat::CheatWin() { cheats::WinLevel(true); }

void GameCheat::CheatEndFisrtLevelStartTutorial() {
  RemoteConfigManager* remote = RemoteConfigManager::Ins();
  if (!remote) return;
  const int lastLesson = remote->levelCompleteTutorial;
  // With lastLesson 5 and progress 3, the level becomes 5 and progress 4 before the win is
  // triggered. Progress of 5 or more returns untouched, so this method never lowers progress.
  if (UserProperty::ProgressLevel().AsInt() >= lastLesson) return;
  UserProperty::SetLevel(lastLesson);
  UserProperty::SetProgressLevel(lastLesson - 1);
  cheats::CloseTutorialStep();
  CheatWin();
}

void GameCheat::CheatFullLifeClick() { cheats::FillLives(); }

void GameCheat::CheatReset() { cheats::ResetProgress(); }

void GameCheat::CheatDailyPuzzle() { cheats::CompleteDailyPuzzleMonth(); }

void GameCheat::CheatCarRace() { cheats::AdvancePlayerCar(); }

void GameCheat::HidePanel() {
  if (container) container->SetActive(false);
}

}  // namespace game
