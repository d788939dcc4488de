#pragma once

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace game {

// Takes its object off a package card when its text has been left empty.
class UIIAPIconStatus : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIIAPIconStatus>& type);

  void OnEnable() override;

  engine::Handle<engine::Text> text;

 private:
  // The card fills its texts in its own first frames.
  engine::Routine HideWhenEmpty();
};

}  // namespace game
