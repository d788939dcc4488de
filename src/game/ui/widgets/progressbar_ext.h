#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/core/reflection.h"
#include "framework/foundation/values/range.h"
#include "framework/ui/progress/ui_progress_bar.h"

namespace game {

// A bar with more ways to set it, and tier markers that fill as the bar passes their thresholds.
class ProgressbarExt : public orvix::UIProgressBar {
 public:
  static void Reflect(engine::TypeInfo<ProgressbarExt>& type);

  void OnCreate() override;

  // The label counts up with the fill.
  void SetPercent(float cur, float max, float animDuration, float delay, std::function<void()> callback);
  void SetProgress(float coefficient, float cur, float max, float animDuration, float delay,
                   std::function<void()> callback);
  void SetPercent(float coefficient, float cur, float max, float animDuration, float delay,
                  std::function<void()> callback);
  // Markers the target reaches fill when the move begins; those it newly passes pop.
  void SetTierPercent(float percent, float animDuration, float delay, std::function<void()> callback);

  void SetPercent(float cur, float max);
  void SetRangePercent(float cur, orvix::Range rangeValue);
  void SetTierPercent(float percent);
  // Empties every marker.
  void Clear();

  std::vector<engine::Handle<engine::Image>> tierImages;
  std::vector<float> tierProgress;

 private:
  void FillMarkersReached(float target, float lastPercent, bool pop);
  void ShowAt(float fraction);
};

}  // namespace game
