/*
 * Listens to the level hub while enabled and forwards what it hears to one haptic source. The key
 * chosen in listenKey must not change between OnEnable and OnDisable, because both derive the
 * scope from it and the old subscription would otherwise stay behind.
 */
#include "game/level/audio/vibrate_handler.h"

#include "engine/surfaces/button_category.h"
#include "game/level/play/game_broker.h"

namespace game {

void VibrateHandler::Reflect(engine::TypeInfo<VibrateHandler>& type) {
  type.Base<engine::Component>().Field("listenKey", &VibrateHandler::listenKey);
}

void VibrateHandler::Start() {
  hapticSource_ = engine::Handle<orvix::HapticSource>(GetComponent<orvix::HapticSource>());
}

void VibrateHandler::OnEnable() {
  GameBroker::Subscribe(ToScope(listenKey), GameBroker::Handler::Bind(*this, &VibrateHandler::OnLevelEvent), false);
  if (listenKey == VibrateKey::UIVibrate) {
    engine::ButtonCategory::AnyClick().Add([this](const engine::ButtonClick& click) { OnButtonClick(click); }, this);
  }
}

void VibrateHandler::OnDisable() {
  GameBroker::Unsubscribe(ToScope(listenKey), GameBroker::Handler::Bind(*this, &VibrateHandler::OnLevelEvent));
  // The click handler is a lambda that cannot be named again here, so it is removed through the
  // owner it was added with.
  engine::ButtonCategory::AnyClick().RemoveOwner(this);
}

void VibrateHandler::OnLevelEvent(GameManager&) { Pulse(); }

void VibrateHandler::OnButtonClick(const engine::ButtonClick& click) {
  if (click.name != kBackButton) Pulse();
}

void VibrateHandler::Pulse() {
  // Before Start has run, or with no haptic source on the object, the handle is empty and the
  // pulse is dropped.
  if (orvix::HapticSource* source = hapticSource_.Get()) source->Play();
}

}  // namespace game
