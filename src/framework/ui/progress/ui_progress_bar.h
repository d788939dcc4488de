#pragma once

#include <functional>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace orvix {

// A filled image with an optional percentage text, set at once or moved over time. An inverse bar shows what is
// left instead of what is done.
class UIProgressBar : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIProgressBar>& type);

  // The fill is the fraction clamped to 0..1, inverted on an inverse bar, which at 0 shows nothing rather than a
  // full fill; the text is the fraction as given, "150%" over a full fill.
  void SetPercent(float p);
  // From the last target fraction to this one after the delay, not inverted; the text follows the fill.
  void SetPercent(float p, float animDuration, float delay, std::function<void()> callback);
  void SetText(const std::string& text);

  engine::RectTransform* GetRectTransform();

  engine::Handle<engine::Image> image;
  engine::Handle<engine::Text> progressText;
  float percent = 0.5f;
  bool inverse = false;

 private:
  void ShowFill(float fill);

  engine::Handle<engine::RectTransform> rectTransform_;
};

// "0%": a fraction as a whole percentage, halves away from zero.
std::string PercentText(float fraction);

}  // namespace orvix
