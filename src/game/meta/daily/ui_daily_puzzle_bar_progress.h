#pragma once

#include <vector>

#include "engine/canvas/image.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// The month chests' bar: the chests need not stand evenly along it, so each threshold has its own fill, and the
// bar runs straight between them.
class UIDailyPuzzleBarProgress : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIDailyPuzzleBarProgress>& type);

  void OnCreate() override;

  // Fills the bar for that many finished days.
  void SetBar(int value);
  // The fill for that many finished days.
  float FillAt(int value) const;

  // Ascending.
  std::vector<int> days;
  std::vector<float> fillAmount;
  // The component's own image when none is set.
  engine::Handle<engine::Image> bar;
};

}  // namespace game
