#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

// "Loading  . . .": the dots type in and out for as long as the text shows.
class UITextLoading : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UITextLoading>& type);

  void OnEnable() override;

  engine::Handle<engine::Text> loadingText;
  std::string loadingString;
  float duration = 3;

 private:
  engine::Tween dots_;
};

}  // namespace game
