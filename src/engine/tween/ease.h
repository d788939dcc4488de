#pragma once

namespace engine {

// How a tween's progress is shaped over its duration. Flash eases are the monotone quadratic of the same direction.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  InFlash,
  OutFlash,
  InOutFlash,
};

constexpr Ease kDefaultEase = Ease::OutQuad;
// How far back eases swing past their ends.
constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress for t in [0, 1]; every ease gives 0 at 0 and 1 at 1. Back eases take the overshoot, elastic
// eases the period of their swing in progress units (0 picks 0.3, or 0.45 for in-out); the others take neither.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

// Names for content files ("OutQuad", "InOutBack"...).
void RegisterEaseNames();

}  // namespace engine
