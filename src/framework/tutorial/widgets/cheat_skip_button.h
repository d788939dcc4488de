#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace orvix {

// A developer button that ends the running tutorial as completed. Like every developer button it hides itself
// when it is made; whatever shows it again gets a working button.
class CheatSkipButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheatSkipButton>& type);

  void OnCreate() override;
  void Start() override;

 private:
  engine::Handle<engine::Button> button_;
};

}  // namespace orvix
