/*
 * Turns progress values into a delayed tween of a bar's fill and label. The window and fixed-label
 * forms both end in the overload taking a label function. That one stores the new percent at once
 * and lets the picture catch up, so during the move bar.percent holds the target and not what is
 * on screen.
 */
#include "game/ui/widgets/progress_animation.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/tween/value_tweens.h"

namespace game {

std::string ProgressLabel(float cur, float max) { return fmt::format("{} / {}", cur, max); }

engine::Tween AnimateProgress(orvix::UIProgressBar& bar, float newPercent, float animDuration, float delay,
                              std::function<void()> callback, std::function<std::string(float fill)> label) {
  // Read before the next line overwrites it, since the tween starts from the old fraction.
  const float lastPercent = bar.percent;
  bar.percent = std::clamp(newPercent, 0.f, 1.f);
  // The step checks this handle, so a step that finds the bar gone touches nothing.
  engine::Handle<orvix::UIProgressBar> self(&bar);
  engine::Tween tween = engine::tween::Float(
      [self, label = std::move(label)](float fill) {
        if (!self) return;
        if (self->image) self->image->fillAmount = fill;
        self->SetText(label(fill));
      },
      lastPercent, bar.percent, animDuration);
  tween.SetTarget(bar).SetDelay(delay);
  if (callback) tween.OnComplete(std::move(callback));
  return tween;
}

engine::Tween AnimateProgress(orvix::UIProgressBar& bar, float newPercent, float animDuration, float delay,
                              std::function<void()> callback, std::string label) {
  return AnimateProgress(bar, newPercent, animDuration, delay, std::move(callback),
                         [label = std::move(label)](float) { return label; });
}

engine::Tween AnimateWindow(orvix::UIProgressBar& bar, float coefficient, float cur, float max, float animDuration,
                            float delay, std::function<void()> callback, bool windowLabel) {
  // The window's lower end: coefficient 100, cur 250 and max 300 give 200, so the fraction is 50 /
  // 100 and the window label "50 / 100". The coefficient must not be zero.
  const float below = max - coefficient;
  std::string label = windowLabel ? ProgressLabel(cur - below, coefficient) : ProgressLabel(cur, max);
  return AnimateProgress(bar, (cur - below) / coefficient, animDuration, delay, std::move(callback), std::move(label));
}

}  // namespace game
