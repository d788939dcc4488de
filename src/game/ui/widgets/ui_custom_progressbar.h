#pragma once

#include <functional>

#include "engine/core/reflection.h"
#include "framework/ui/progress/ui_progress_bar.h"

namespace game {

// A bar that moves to cur / max and labels it "cur / max" all the way.
class UICustomProgressbar : public orvix::UIProgressBar {
 public:
  static void Reflect(engine::TypeInfo<UICustomProgressbar>& type);

  void SetPercent(float cur, float max, float animDuration, float delay, std::function<void()> callback);
  // Progress inside the last coefficient units below max, labelled with the whole values.
  void SetProgress(float coefficient, float cur, float max, float animDuration, float delay,
                   std::function<void()> callback);
  // The same fill, labelled with the values inside that window.
  void SetPercent(float coefficient, float cur, float max, float animDuration, float delay,
                  std::function<void()> callback);
};

}  // namespace game
