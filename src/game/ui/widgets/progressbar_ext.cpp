/*
 * Sets a progress bar at once or through a tween, and fills tier markers against their thresholds.
 * The animated setters go through AnimateProgress or AnimateWindow, which overwrite percent
 * immediately; the immediate ones write percent and the picture together. Markers and thresholds
 * are paired by index, so both lists must keep the same order.
 */
#include "game/ui/widgets/progressbar_ext.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/core/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/ui/widgets/progress_animation.h"

namespace game {
namespace {

constexpr float kPopScale = 1.4f;
constexpr float kPopSeconds = 0.5f;
constexpr float kPopBackSeconds = 0.2f;

// Scales the marker's object up and, once that completes, back to 1. The handle is checked again
// in between because the object may be gone by then.
void Pop(engine::Image& marker) {
  engine::Handle<engine::SceneObject> object(&marker.Owner());
  engine::tween::Scale(object, kPopScale, kPopSeconds).OnComplete([object] {
    if (object) engine::tween::Scale(object, 1.f, kPopBackSeconds);
  });
}

}  // namespace

void ProgressbarExt::Reflect(engine::TypeInfo<ProgressbarExt>& type) {
  type.Base<orvix::UIProgressBar>()
      .Field("tierImages", &ProgressbarExt::tierImages)
      .Field("tierProgress", &ProgressbarExt::tierProgress)
      .Method("Clear", &ProgressbarExt::Clear);
}

void ProgressbarExt::OnCreate() { Clear(); }

void ProgressbarExt::SetPercent(float cur, float max, float animDuration, float delay, std::function<void()> callback) {
  // The label is worked out from each step's fill and cut to a whole number: at fill 0.37 with max
  // 10 it reads "3 / 10". The min keeps the count from passing max.
  AnimateProgress(*this, cur / max, animDuration, delay, std::move(callback),
                  [max](float fill) { return ProgressLabel(std::trunc(std::min(max * fill, max)), max); });
}

void ProgressbarExt::SetProgress(float coefficient, float cur, float max, float animDuration, float delay,
                                 std::function<void()> callback) {
  AnimateWindow(*this, coefficient, cur, max, animDuration, delay, std::move(callback), false);
}

void ProgressbarExt::SetPercent(float coefficient, float cur, float max, float animDuration, float delay,
                                std::function<void()> callback) {
  AnimateWindow(*this, coefficient, cur, max, animDuration, delay, std::move(callback), true);
}

void ProgressbarExt::SetTierPercent(float percent, float animDuration, float delay, std::function<void()> callback) {
  // Must be read before AnimateProgress, which stores the new target in percent; read later, no
  // marker would count as newly passed.
  const float lastPercent = this->percent;
  engine::Tween tween = AnimateProgress(*this, percent, animDuration, delay, std::move(callback),
                                        [](float fill) { return orvix::PercentText(fill); });
  engine::Handle<ProgressbarExt> self(this);
  // A move without duration still fills the markers but does not pop them.
  const bool pop = animDuration > 0;
  tween.OnStart([self, percent, lastPercent, pop] {
    if (self) self->FillMarkersReached(percent, lastPercent, pop);
  });
}

void ProgressbarExt::SetPercent(float cur, float max) {
  ShowAt(cur / max);
  SetText(ProgressLabel(cur, max));
}

void ProgressbarExt::SetRangePercent(float cur, orvix::Range rangeValue) {
  // cur 15 in a range of 10 to 20 gives 0.5, while the label shows "15 / 20". The range's ends
  // must differ.
  ShowAt((cur - rangeValue.min) / (rangeValue.max - rangeValue.min));
  SetText(ProgressLabel(cur, rangeValue.max));
}

void ProgressbarExt::SetTierPercent(float percent) {
  // Qualified because the SetPercent overloads of this class hide the base's one-argument form.
  UIProgressBar::SetPercent(percent);
  for (std::size_t i = 0; i < tierImages.size() && i < tierProgress.size(); ++i) {
    // Unlike the animated form, this also empties markers whose threshold lies above the percent.
    if (tierImages[i]) tierImages[i]->fillAmount = percent >= tierProgress[i] ? 1.f : 0.f;
  }
}

void ProgressbarExt::Clear() {
  for (const engine::Handle<engine::Image>& marker : tierImages) {
    if (marker) marker->fillAmount = 0;
  }
}

// Only fills, never empties. Moving from 0.2 to 0.6 with thresholds 0.1, 0.5 and 0.8 fills the
// first two and pops just the second, the third being out of reach.
void ProgressbarExt::FillMarkersReached(float target, float lastPercent, bool pop) {
  for (std::size_t i = 0; i < tierImages.size() && i < tierProgress.size(); ++i) {
    if (!tierImages[i] || target < tierProgress[i]) continue;
    tierImages[i]->fillAmount = 1;
    if (pop && tierProgress[i] > lastPercent) Pop(*tierImages[i]);
  }
}

void ProgressbarExt::ShowAt(float fraction) {
  percent = std::clamp(fraction, 0.f, 1.f);
  if (image) image->fillAmount = percent;
}

}  // namespace game
