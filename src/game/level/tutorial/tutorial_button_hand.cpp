/*
 * Answers the broker's "HandToButton" event, while enabled, by focusing the tutorial on one
 * rectangle.
 */
#include "game/level/tutorial/tutorial_button_hand.h"

#include "engine/canvas/rect_transform.h"
#include "game/level/play/game_broker.h"
#include "game/level/tutorial/tutorial_focus.h"

namespace game {
namespace {

constexpr const char* kHandToButton = "HandToButton";

}  // namespace

void TutorialButtonHand::Reflect(engine::TypeInfo<TutorialButtonHand>& type) {
  type.Base<engine::Component>().Field("buttonRect", &TutorialButtonHand::buttonRect);
}

void TutorialButtonHand::OnCreate() {
  // A rectangle set beforehand wins; the component's own is just the fallback.
  if (!buttonRect) buttonRect = GetComponent<engine::RectTransform>();
}

void TutorialButtonHand::OnEnable() {
  // The event carries no target, so each enabled instance answers it with its own rectangle.
  GameBroker::Subscribe(kHandToButton, GameBroker::Handler::Bind(*this, &TutorialButtonHand::HandToButton), false);
}

void TutorialButtonHand::OnDisable() {
  GameBroker::Unsubscribe(kHandToButton, GameBroker::Handler::Bind(*this, &TutorialButtonHand::HandToButton));
}

void TutorialButtonHand::HandToButton(GameManager&) { FocusTutorialOn(buttonRect); }

}  // namespace game
