#pragma once

#include <functional>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/ui/progress/ui_progress_bar.h"
#include "game/meta/fortune/ui_fortune_reward.h"

namespace game {

// The fortune path's bar. The nodes along it need not stand evenly: with three or six nodes, each node's share of
// the streak fills the stretch of bar up to that node, so the bar meets a node exactly when the streak does.
class UIFortunePathProgressBar : public orvix::UIProgressBar {
 public:
  static void Reflect(engine::TypeInfo<UIFortunePathProgressBar>& type);

  // At once; every node the bar reaches shows its mark at once too.
  void SetPercent(float p);
  // From the bar's value to this one; the nodes reached on the way grow their marks at the end.
  void SetPercent(float p, float animDuration, float delay, std::function<void()> callback);
  // A streak fraction 0..1 as a position on the bar.
  float AdjustPercent(float p) const;

  std::vector<engine::Handle<UIFortuneReward>> noteRewards;
  std::vector<float> notePercents;

 private:
  void ShowValue(float value);
  void MarkReached(bool first);
};

}  // namespace game
