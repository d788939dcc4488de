/*
 * Runs the handover to the main screen as a chain of timed steps started by the kChangeToMain
 * event. OnChangeToMain raises the curtain, announces kGoToMain and schedules LiftCurtain, which
 * fades the curtain out. LiftCurtain also opens the level view for a player who has not completed
 * the tutorial.
 */
#include "game/screens/adapt/fade_loading_control.h"

#include "engine/surfaces/ui_events.h"
#include "engine/tween/value_tweens.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/effects/show_effect_controller.h"
#include "game/level/play/game_broker.h"
#include "game/screens/views/in_game_view.h"
#include "game/state/remote_config_manager.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

// Counted from OnChangeToMain: the lift starts at 0.2 s, the fade runs from 1.2 s to 2.2 s, and
// this object is hidden at 4 s, after the fade has ended.
constexpr float kSelfHideSeconds = 4;
constexpr float kLiftDelaySeconds = 0.2f;
constexpr float kFadeDelaySeconds = 1;
constexpr float kFadeSeconds = 1;
constexpr float kEnterLevelSeconds = 0.2f;

}  // namespace

void FadeLoadingControl::Reflect(engine::TypeInfo<FadeLoadingControl>& type) {
  type.Base<engine::Component>()
      .Field("canvasGroupContainer", &FadeLoadingControl::canvasGroupContainer)
      .Method("OnChangeToMain", &FadeLoadingControl::OnChangeToMain);
}

void FadeLoadingControl::OnCreate() {
  engine::UIEvents::Listen(kChangeToMain, [this] { OnChangeToMain(); }, this);
  if (engine::CanvasGroup* curtain = canvasGroupContainer.Get()) curtain->Owner().SetActive(false);
}

void FadeLoadingControl::OnChangeToMain() {
  if (engine::CanvasGroup* curtain = canvasGroupContainer.Get()) curtain->Owner().SetActive(true);
  ShowEffectController::Ins()->ShowNextViewEffect();
  // The delayed calls hold handles and check them when they fire, since the object may be gone by
  // then.
  engine::Handle<engine::SceneObject> self(Owner());
  engine::tween::DelayedCall(kSelfHideSeconds, [self] {
    if (engine::SceneObject* object = self.Get()) object->SetActive(false);
  }).SetTarget(Owner());
  engine::UIEvents::Send(kGoToMain);
  engine::Handle<FadeLoadingControl> control(this);
  engine::tween::DelayedCall(kLiftDelaySeconds, [control] {
    if (FadeLoadingControl* alive = control.Get()) alive->LiftCurtain();
  }).SetTarget(Owner());
}

void FadeLoadingControl::LiftCurtain() {
  if (engine::CanvasGroup* curtain = canvasGroupContainer.Get()) {
    engine::Handle<engine::CanvasGroup> group(curtain);
    // The fade starts from the alpha the curtain has now, not from a fixed 1.
    engine::tween::Float(
        [group](float alpha) {
          if (engine::CanvasGroup* fading = group.Get()) fading->alpha = alpha;
        },
        curtain->alpha, 0, kFadeSeconds)
        .SetDelay(kFadeDelaySeconds)
        .SetTarget(*curtain);
  }
  // A player past the tutorial stays on the main screen; the steps below are for the others.
  if (RemoteConfigManager::Ins()->IsCompleteNewUserTutorial()) return;
  // A new player skips the main screen and goes straight into the next level.
  DailyPuzzleDefine::SetDPMode(false);
  InGameView::Show();
  // This callback captures nothing, so it does not depend on this component still being there.
  engine::tween::DelayedCall(kEnterLevelSeconds, [] {
    GameBroker::EnterLevel(false);
    UserSaveData::Ins()->EnterGame();
  }).InRealTime();
}

}  // namespace game
