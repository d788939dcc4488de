#pragma once

#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "game/screens/adapt/ratio_data.h"
#include "game/screens/adapt/screen_ratio_adapter.h"

namespace game {

// Sets how its object's canvas follows the screen (reference width or height) by the nearest table row.
class CanvasRatioAdapter : public ScreenRatioAdapter {
 public:
  static void Reflect(engine::TypeInfo<CanvasRatioAdapter>& type);

  void OnCreate() override;
  void OnRatioChanged(float ratio) override;

  std::vector<CanvasRatioData> ratioList;

 private:
  engine::Handle<engine::Canvas> canvas_;
};

}  // namespace game
