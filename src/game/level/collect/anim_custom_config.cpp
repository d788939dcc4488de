/*
 * Routes the landing of collected icons to the part of the game that waits for them, and pulses
 * counter buttons. Each onAnimDone event becomes at most one signal, chosen by animAction.
 * Separately, the static ButtonAnimHandler keeps one count shared by all buttons, so that the last
 * pulse to end can report that none is left.
 */
#include "game/level/collect/anim_custom_config.h"

#include <utility>

#include "engine/core/field_codec.h"
#include "engine/core/process_reset.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "game/screens/home/ui_coin_button.h"
#include "game/screens/home/ui_decor_button.h"
#include "game/state/set_health_protect.h"
#include "game/state/userdata_update_handler.h"

namespace game {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseUpSeconds = 0.2f;
constexpr float kPulseDownSeconds = 0.3f;

int& animCount() {
  static engine::ProcessState<int> count;
  return count.Get();
}

}  // namespace

void AnimCustomConfig::Reflect(engine::TypeInfo<AnimCustomConfig>& type) {
  type.Base<orvix::AnimExploseConfig>().Field("animAction", &AnimCustomConfig::animAction);
}

int AnimCustomConfig::AnimCount() { return animCount(); }

// Paired with OnDisable: without the removal there, a second enabling would subscribe twice and
// raise each signal twice.
void AnimCustomConfig::OnEnable() {
  onAnimDone.Add([this](int count, float share) { OnAnimDone(count, share); }, this);
}

void AnimCustomConfig::OnDisable() { onAnimDone.RemoveOwner(this); }

void AnimCustomConfig::OnAnimDone(int, float) {
  switch (animAction) {
    case AnimAction::Items:
      if (UserdataUpdateHandler* collector = UserdataUpdateHandler::Ins()) collector->onItemsCollectDone.Raise();
      break;
    case AnimAction::LiveInfinity: SetHealthProtect::onSetInfinityLive().Raise(); break;
    case AnimAction::Coin: UICoinButton::onCoinAnimDone().Raise(); break;
    case AnimAction::Decor: UIDecorButton::onDecorAnimDone().Raise(); break;
  }
}

void AnimCustomConfig::ButtonAnimHandler(engine::SceneObject& transform, std::function<void()> doneAllCallBack,
                                         std::function<void()> callBack) {
  ++animCount();
  // Starts the pulse from 1 in x and y, whatever scale the button was left at.
  transform.SetLocalScale({1, 1, 0});
  engine::Handle<engine::SceneObject> target(transform);
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(target, kPulseScale, kPulseUpSeconds))
      .Append(engine::tween::Scale(target, 1.f, kPulseDownSeconds))
      .OnComplete([doneAll = std::move(doneAllCallBack), each = std::move(callBack)] {
        // The count drops before each runs and is read again after it, so a pulse started inside
        // each holds doneAll back. With two pulses running, the first to end leaves 1 and calls
        // just its own each; the second reaches 0 and calls its doneAll too.
        --animCount();
        if (each) each();
        if (animCount() == 0 && doneAll) doneAll();
      });
}

}  // namespace game
