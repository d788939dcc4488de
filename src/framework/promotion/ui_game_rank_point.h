#pragma once

#include <vector>

#include "engine/canvas/image.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace orvix {

// A rating as a row of stars that fill from the left, the last one in part.
class UIGameRankPoint : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIGameRankPoint>& type);

  // With no stars given, the child images become the stars, filling from the left and full.
  void OnCreate() override;
  void SetValue(float value);

  std::vector<engine::Handle<engine::Image>> stars;
};

}  // namespace orvix
