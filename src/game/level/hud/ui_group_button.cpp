#include "game/level/hud/ui_group_button.h"

#include <memory>

#include "engine/core/process_reset.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"
#include "game/level/hud/ui_booster_lock.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/level/tutorial/tutorial_controller.h"
#include "game/screens/views/in_game_view.h"

namespace game {
namespace {

constexpr float kMaskReleaseSeconds = 0.2f;
constexpr int kTutorial1Level = 1;
constexpr int kTutorial3Level = 3;

engine::Event<>& StartHandlers() {
  static engine::ProcessState<std::shared_ptr<engine::Event<>>> handlers;
  if (!handlers.Get()) handlers.Get() = std::make_shared<engine::Event<>>();
  return *handlers.Get();
}

}  // namespace

void UIGroupButton::Reflect(engine::TypeInfo<UIGroupButton>& type) {
  type.Base<engine::Component>()
      .Field("gameView", &UIGroupButton::gameView)
      .Method("PlayGame", &UIGroupButton::PlayGame)
      .Method("HideInteractMask", &UIGroupButton::HideInteractMask);
}

engine::Event<>& UIGroupButton::onStart() { return StartHandlers(); }

void UIGroupButton::OnEnable() {
  GameBroker::Subscribe("EnterLevel", GameBroker::Handler::Bind(*this, &UIGroupButton::OnEnterLevel), false);
}

void UIGroupButton::OnDisable() {
  GameBroker::Unsubscribe("EnterLevel", GameBroker::Handler::Bind(*this, &UIGroupButton::OnEnterLevel));
}

void UIGroupButton::OnEnterLevel(GameManager&) {
  ++entry_;
  tapTaken_ = false;
  maskRelease_.Kill();
}

void UIGroupButton::PlayGame() {
  GameManager* gameManager = GameBroker::GetGameManager();
  // One tap per level, and only once the level waits for it: an early tap would lift the mask over a level that
  // is still dropping, a second one would run the start again.
  if (!gameManager || !gameManager->ReadyToStart() || onStart().Empty() || tapTaken_) return;
  tapTaken_ = true;
  // Level 1 lays its pile out for its lesson, upright already: it starts at once.
  if (PlayerLevel() == kTutorial1Level && TutorialController::IsTutorialDue(Tutorial::level1)) {
    HideInteractMask();
    return;
  }
  engine::Handle<UIGroupButton> self(*this);
  int entry = entry_;
  GameBroker::ResetItemsRotate([self, entry] {
    UIGroupButton* alive = self.Get();
    if (alive && alive->entry_ == entry) alive->HideInteractMask();
  });
}

void UIGroupButton::HideInteractMask() {
  // The throw-out lesson of level 3 starts on a tray that already holds three items, until it has been played.
  GameManager* gameManager = GameBroker::GetGameManager();
  if (gameManager && PlayerLevel() == kTutorial3Level && TutorialController::IsTutorialDue(Tutorial::level3)) {
    gameManager->AddItemForTutorial3();
  }
  onStart().Raise();
  maskRelease_.Kill();
  engine::Handle<InGameView> view = gameView;
  maskRelease_ = engine::tween::DelayedCall(kMaskReleaseSeconds,
                                            [view] {
                                              if (view && view->interactMask) view->interactMask->SetActive(false);
                                            })
                     .InRealTime()
                     .SetTarget(*this);
}

}  // namespace game
