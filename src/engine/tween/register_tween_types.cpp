/*
 * Fills the reflection registries for tween content: ease names first, then the names of both
 * enums, then the types.
 */
#include "engine/tween/register_tween_types.h"

#include "engine/core/reflection.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tween_step.h"

namespace engine {

void RegisterTweenTypes() {
  RegisterEaseNames();
  RegisterEnum<LoopType>(
      {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
  // Names and enumerators are paired by hand, so a new step kind has no registered name until a
  // pair is added here.
  RegisterEnum<TweenStepKind>({{"Move", TweenStepKind::Move},
                               {"LocalMove", TweenStepKind::LocalMove},
                               {"Rotate", TweenStepKind::Rotate},
                               {"LocalRotate", TweenStepKind::LocalRotate},
                               {"Scale", TweenStepKind::Scale},
                               {"PunchPosition", TweenStepKind::PunchPosition},
                               {"PunchScale", TweenStepKind::PunchScale},
                               {"PunchRotation", TweenStepKind::PunchRotation},
                               {"Fade", TweenStepKind::Fade},
                               {"Interval", TweenStepKind::Interval}});
  // TweenAnimation::Reflect names Component as its base, and Component is registered ahead of it
  // here.
  types::Register<Component>("Component");
  types::Register<TweenStep>("TweenStep");
  types::Register<TweenAnimation>("TweenAnimation");
}

}  // namespace engine
