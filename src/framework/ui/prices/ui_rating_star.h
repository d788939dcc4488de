#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace orvix {

// One star of a rating picker: its button asks for the rating it stands for, and its filled picture shows whether
// that rating is reached.
class UIRatingStar : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIRatingStar>& type);

  void Start() override;

  std::int32_t star = 0;
  engine::Handle<engine::SceneObject> starNode;
  engine::Event<int> OnClick;
};

}  // namespace orvix
