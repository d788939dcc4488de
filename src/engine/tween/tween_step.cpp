/*
 * Turns a step read from a scene file into a live tween. Reflect binds the fields to their names
 * in the file, and Make finds the object, picks the tween function for the kind, then sets the
 * options shared by all kinds on the handle it got back. An empty handle means there is nothing to
 * play, either by design for an interval or after a logged error for a missing object.
 */
#include "engine/tween/tween_step.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_alpha.h"
#include "engine/tween/transform_tweens.h"

namespace engine {

// These strings are the keys in scene files, so renaming one breaks the files that use it.
void TweenStep::Reflect(TypeInfo<TweenStep>& type) {
  type.Field("kind", &TweenStep::kind)
      .Field("target", &TweenStep::target)
      .Field("to", &TweenStep::to)
      .Field("alpha", &TweenStep::alpha)
      .Field("duration", &TweenStep::duration)
      .Field("delay", &TweenStep::delay)
      .Field("ease", &TweenStep::ease)
      .Field("relative", &TweenStep::relative)
      .Field("from", &TweenStep::from)
      .Field("join", &TweenStep::join)
      .Field("beyond360", &TweenStep::beyond360)
      .Field("vibrato", &TweenStep::vibrato)
      .Field("elasticity", &TweenStep::elasticity)
      .Field("loops", &TweenStep::loops)
      .Field("loopType", &TweenStep::loopType);
}

Tween TweenStep::Make(SceneObject& owner) const {
  // Intervals leave before the lookup, so a target path that leads nowhere is not reported for
  // them.
  if (kind == TweenStepKind::Interval) return {};
  SceneObject* object = target.empty() ? &owner : owner.Find(target);
  if (!object) {
    LogError("the tween animation of {} has no object \"{}\"", owner.Path(), target);
    return {};
  }
  // Only the two rotate kinds read the mode; for the others beyond360 has no effect.
  RotateMode mode = beyond360 ? RotateMode::Beyond360 : RotateMode::Shortest;
  Tween tween;
  switch (kind) {
    case TweenStepKind::Move: tween = tween::Move(object, to, duration); break;
    case TweenStepKind::LocalMove: tween = tween::LocalMove(object, to, duration); break;
    case TweenStepKind::Rotate: tween = tween::Rotate(object, to, duration, mode); break;
    case TweenStepKind::LocalRotate: tween = tween::LocalRotate(object, to, duration, mode); break;
    case TweenStepKind::Scale: tween = tween::Scale(object, to, duration); break;
    case TweenStepKind::PunchPosition: tween = tween::PunchPosition(object, to, duration, vibrato, elasticity); break;
    case TweenStepKind::PunchScale: tween = tween::PunchScale(object, to, duration, vibrato, elasticity); break;
    case TweenStepKind::PunchRotation: tween = tween::PunchRotation(object, to, duration, vibrato, elasticity); break;
    case TweenStepKind::Fade: tween = tween::Fade(object, alpha, duration); break;
    // Already handled above; the case keeps the switch covering every kind.
    case TweenStepKind::Interval: break;
  }
  tween.SetDelay(delay).SetEase(ease).SetRelative(relative).SetLoops(loops, loopType);
  if (from) tween.From();
  return tween;
}

}  // namespace engine
