#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/core/reflection.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

class SceneObject;

enum class TweenStepKind {
  Move,
  LocalMove,
  Rotate,
  LocalRotate,
  Scale,
  PunchPosition,
  PunchScale,
  PunchRotation,
  Fade,
  Interval,
};

// One step of a tween animation authored in a scene file, on the animation's object or a descendant by path.
struct TweenStep {
  static void Reflect(TypeInfo<TweenStep>& type);

  // Makes the step's tween; an empty one for an interval or a missing object.
  Tween Make(SceneObject& owner) const;

  TweenStepKind kind = TweenStepKind::LocalMove;
  std::string target;  // a path below the animation's object; empty for the object itself
  glm::vec3 to{0};     // position, Euler degrees, scale or punch
  float alpha = 0;     // for Fade
  float duration = 0.5f;
  float delay = 0;
  Ease ease = kDefaultEase;
  bool relative = false;
  bool from = false;
  bool join = false;       // plays with the step before instead of after it
  bool beyond360 = false;  // rotations through every angle between
  int vibrato = 10;
  float elasticity = 1;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
};

}  // namespace engine
