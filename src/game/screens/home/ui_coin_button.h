#pragma once

#include "engine/canvas/button.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// The coin counter's button: opens the coin shop, and pulses each time a flying coin lands.
class UICoinButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UICoinButton>& type);

  // Raised by the coin collect for each landing coin.
  static engine::Event<>& onCoinAnimDone();

  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void PlayAnim();

  engine::Handle<engine::Button> button;

 private:
  void OpenShop();
};

}  // namespace game
