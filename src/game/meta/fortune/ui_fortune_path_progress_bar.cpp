#include "game/meta/fortune/ui_fortune_path_progress_bar.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/tween/value_tweens.h"

namespace game {

void UIFortunePathProgressBar::Reflect(engine::TypeInfo<UIFortunePathProgressBar>& type) {
  type.Base<orvix::UIProgressBar>()
      .Field("noteRewards", &UIFortunePathProgressBar::noteRewards)
      .Field("notePercents", &UIFortunePathProgressBar::notePercents);
}

float UIFortunePathProgressBar::AdjustPercent(float p) const {
  p = std::clamp(p, 0.f, 1.f);
  const std::size_t count = notePercents.size();
  if (count != 3 && count != 6) return p;
  if (p >= 1.f) return 1.f;
  // A streak of k of count lands exactly on node k, also where the division comes out a hair below k.
  const float steps = p * static_cast<float>(count);
  auto k = std::min(static_cast<std::size_t>(std::floor(steps + 1e-4f)), count - 1);
  const float from = k == 0 ? 0.f : notePercents[k - 1];
  const float within = std::clamp(steps - static_cast<float>(k), 0.f, 1.f);
  return from + (notePercents[k] - from) * within;
}

void UIFortunePathProgressBar::SetPercent(float p) {
  percent = AdjustPercent(p);
  ShowValue(percent);
  MarkReached(true);
}

void UIFortunePathProgressBar::SetPercent(float p, float animDuration, float delay, std::function<void()> callback) {
  const float from = percent;
  percent = AdjustPercent(p);
  engine::Handle<UIFortunePathProgressBar> self(*this);
  engine::tween::Float(
      [self](float value) {
        if (self) self->ShowValue(value);
      },
      from, percent, animDuration)
      .SetDelay(delay)
      .InRealTime()
      .SetTarget(*this)
      .OnComplete([self, callback = std::move(callback)] {
        if (callback) callback();
        if (self) self->MarkReached(false);
      });
}

void UIFortunePathProgressBar::ShowValue(float value) {
  // A moving bar fills the same way as one set at once, inverse included, so that it never jumps at either end.
  float fill = inverse && value > 0 ? 1 - value : value;
  if (image) image->fillAmount = std::clamp(fill, 0.f, 1.f);
  SetText(orvix::PercentText(value));
}

void UIFortunePathProgressBar::MarkReached(bool first) {
  for (std::size_t i = 0; i < noteRewards.size() && i < notePercents.size(); ++i) {
    if (noteRewards[i]) noteRewards[i]->SetReach(percent >= notePercents[i], first);
  }
}

}  // namespace game
