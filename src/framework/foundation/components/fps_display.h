#pragma once

#include "engine/scene/component.h"

namespace orvix {

// A debugging readout in the top right corner: the smoothed frame time, the frame rate against the target, and
// the screen's resolution and density.
class FPSDisplay : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<FPSDisplay>& type);

  void Update() override;

  // "16.7 ms 60/60 fps"
  std::string FrameLine() const;
  // "(1080,1920)|420 DPI"
  std::string ScreenLine() const;

  // Smoothed over real time, so a slowed game does not read as a slow device.
  float deltaTime = 0;
  int line = 2;

 private:
  void Draw() const;
};

}  // namespace orvix
