/*
 * Keeps the refill mark in step with the life rules and answers the tap. While enabled, it hears
 * the life currency and the "UpdateLife" message, which both end in Refresh, and grants of
 * unlimited lives, which pulse the button. A tap opens the lives shop if a refill is possible and
 * otherwise floats a note.
 */
#include "game/screens/results/ui_life_button.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/object_alpha.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/level/collect/anim_custom_config.h"
#include "game/level/play/game_broker.h"
#include "game/meta/shops/shop_life_popup.h"
#include "game/screens/popups/level_popup_steps.h"
#include "game/screens/results/life_rules.h"
#include "game/state/currency_facade.h"
#include "game/state/set_health_protect.h"
#include "game/ui/widgets/infinite_lives.h"

namespace game {
namespace {

constexpr float kNoteRise = 500;
constexpr float kNotePopSeconds = 0.5f;
constexpr float kNoteFloatSeconds = 5;

}  // namespace

void UILifeButton::Reflect(engine::TypeInfo<UILifeButton>& type) {
  type.Base<engine::Component>()
      .Field("button", &UILifeButton::button)
      .Field("statusICon", &UILifeButton::statusICon)
      .Field("lockText", &UILifeButton::lockText)
      .Method("Refresh", &UILifeButton::Refresh)
      .Method("LifeButtonClick", &UILifeButton::LifeButtonClick);
}

void UILifeButton::Start() {
  if (!button) button = engine::Handle<engine::Button>(Owner().GetComponent<engine::Button>());
  if (button) button->onClick.Add([this] { LifeButtonClick(); }, this);
}

void UILifeButton::OnEnable() {
  Life::Subscribe(*this, true);
  GameBroker::Subscribe("UpdateLife", GameBroker::Handler::Bind(*this, &UILifeButton::OnUpdateLife), false);
  // A grant of unlimited lives pulses the button rather than refreshing it.
  SetHealthProtect::onSetInfinityLive().Add([this] { PulseButton(); }, this);
}

void UILifeButton::OnDisable() { Unsubscribe(); }

void UILifeButton::OnDestroy() { Unsubscribe(); }

// Called from both OnDisable and OnDestroy, so it can run twice for the same component.
void UILifeButton::Unsubscribe() {
  Life::Unsubscribe(*this);
  // Bound anew from the same object and method as in OnEnable; the two must stay alike for the
  // removal to match.
  GameBroker::Unsubscribe("UpdateLife", GameBroker::Handler::Bind(*this, &UILifeButton::OnUpdateLife));
  SetHealthProtect::onSetInfinityLive().RemoveOwner(this);
}

void UILifeButton::PulseButton() {
  if (button) AnimCustomConfig::ButtonAnimHandler(button->Owner());
}

void UILifeButton::OnNotify(orvix::IObservable&, std::span<const std::string>) { Refresh(); }

void UILifeButton::OnUpdateLife(GameManager&) { Refresh(); }

void UILifeButton::Refresh() {
  if (statusICon) statusICon->Owner().SetActive(LivesNotFull());
}

void UILifeButton::LifeButtonClick() {
  if (LivesNotFull()) {
    ShopLifePopup::Show(false, false, true, false);
    return;
  }
  FloatNote();
}

void UILifeButton::FloatNote() {
  if (!lockText) return;
  engine::SceneObject& note = lockText->Owner();
  // Ends the tweens of an earlier tap, whose fade would otherwise work against this one and switch
  // the note off too soon.
  engine::tween::Kill(note);
  engine::SetObjectAlpha(note, 1);
  // The note starts 500 below its resting place at scale 0, pops to full size in 0.5 s, and rises
  // to y 0 while fading over 5 s.
  note.SetLocalPosition(glm::vec3(0, -kNoteRise, 0));
  note.SetLocalScale(glm::vec3(0));
  // Any case but running unlimited lives reads as full, including a missing life currency.
  ShowTerm(lockText, InfiniteLivesLeft() > 0 ? "TXT_INFINITE_LIVE" : "TXT_FULL_LIVE");
  note.SetActive(true);
  engine::Handle<engine::SceneObject> target(note);
  engine::tween::Scale(target, 1.f, kNotePopSeconds);
  engine::tween::LocalMoveY(target, 0.f, kNoteFloatSeconds);
  engine::tween::Fade(target, 0.f, kNoteFloatSeconds).OnComplete([target] {
    if (target) target->SetActive(false);
  });
}

}  // namespace game
