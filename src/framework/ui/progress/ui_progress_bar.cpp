#include "framework/ui/progress/ui_progress_bar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"

namespace orvix {

void UIProgressBar::Reflect(engine::TypeInfo<UIProgressBar>& type) {
  type.Base<engine::Component>()
      .Field("image", &UIProgressBar::image)
      .Field("progressText", &UIProgressBar::progressText)
      .Field("percent", &UIProgressBar::percent)
      .Field("inverse", &UIProgressBar::inverse)
      .Method("SetPercent", static_cast<void (UIProgressBar::*)(float)>(&UIProgressBar::SetPercent))
      .Method("SetText", &UIProgressBar::SetText);
}

std::string PercentText(float fraction) {
  return std::to_string(engine::SaturatingCast<long long>(std::round(static_cast<double>(fraction) * 100))) + "%";
}

void UIProgressBar::SetPercent(float p) {
  percent = std::clamp(p, 0.f, 1.f);
  ShowFill(inverse && percent > 0 ? 1 - percent : percent);
  SetText(PercentText(p));
}

void UIProgressBar::SetPercent(float p, float animDuration, float delay, std::function<void()> callback) {
  const float from = percent;
  percent = std::clamp(p, 0.f, 1.f);
  engine::Handle<UIProgressBar> self(this);
  engine::Tween tween = engine::tween::Float(
      [self](float value) {
        if (!self) return;
        self->ShowFill(value);
        self->SetText(PercentText(value));
      },
      from, percent, animDuration);
  tween.SetTarget(*this).SetDelay(delay);
  if (callback) tween.OnComplete(std::move(callback));
}

void UIProgressBar::SetText(const std::string& text) {
  if (progressText) progressText->SetText(text);
}

engine::RectTransform* UIProgressBar::GetRectTransform() {
  if (!rectTransform_) rectTransform_ = Owner().GetComponent<engine::RectTransform>();
  return rectTransform_.Get();
}

void UIProgressBar::ShowFill(float fill) {
  if (image) image->fillAmount = fill;
}

}  // namespace orvix
