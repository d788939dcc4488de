#pragma once

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/foundation/device/haptic_source.h"
#include "game/level/audio/vibrate_key.h"

namespace engine {
struct ButtonClick;
}

namespace game {

class GameManager;

// Turns one level event, and for the pick event every button click but "Back", into a pulse of the haptic source
// beside it; the source drops pulses that come too close together.
class VibrateHandler : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<VibrateHandler>& type);

  static constexpr const char* kBackButton = "Back";

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  VibrateKey listenKey = VibrateKey::UIVibrate;

 private:
  void OnLevelEvent(GameManager& gameManager);
  void OnButtonClick(const engine::ButtonClick& click);
  void Pulse();

  engine::Handle<orvix::HapticSource> hapticSource_;
};

}  // namespace game
