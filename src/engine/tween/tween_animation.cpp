/*
 * Plays a component's list of steps as one Sequence, built when a call first needs it and then
 * reused. Play, Restart, Rewind and Complete go through Built, whereas Pause and Kill act on the
 * existing handle and so never build one. Enabling and disabling the component start, pause and
 * resume the same sequence.
 */
#include "engine/tween/tween_animation.h"

#include "engine/tween/value_tweens.h"

namespace engine {

void TweenAnimation::Reflect(TypeInfo<TweenAnimation>& type) {
  type.Base<Component>()
      .Field("id", &TweenAnimation::id)
      .Field("steps", &TweenAnimation::steps)
      .Field("loops", &TweenAnimation::loops)
      .Field("loopType", &TweenAnimation::loopType)
      .Field("playOnEnable", &TweenAnimation::playOnEnable)
      .Field("realTime", &TweenAnimation::realTime)
      .Field("onComplete", &TweenAnimation::onComplete)
      .Method("Play", &TweenAnimation::Play)
      .Method("Pause", &TweenAnimation::Pause)
      .Method("Restart", &TweenAnimation::Restart)
      .Method("Rewind", &TweenAnimation::Rewind)
      .Method("Complete", &TweenAnimation::Complete)
      .Method("Kill", &TweenAnimation::Kill)
      .Method("RestartById", &TweenAnimation::RestartById);
}

// The sequence is made on first use and kept (it does not kill itself when done), so that it can be replayed.
Sequence& TweenAnimation::Built() {
  // Later edits to steps or loops have no effect while this sequence lives; after Kill the handle
  // tests false and the next use builds anew.
  if (sequence_) return sequence_;
  sequence_ = tween::NewSequence();
  for (const TweenStep& step : steps) {
    if (step.kind == TweenStepKind::Interval) {
      sequence_.AppendInterval(step.duration);
    } else if (step.join) {
      sequence_.Join(step.Make(Owner()));
    } else {
      sequence_.Append(step.Make(Owner()));
    }
  }
  Handle<TweenAnimation> self(this);
  // Left paused so that the caller decides whether it runs.
  sequence_.SetLoops(loops, loopType).InRealTime(realTime).SetAutoKill(false).SetTarget(*this).Pause();
  // Holds a handle instead of a bare this, so the event is raised only while the component exists.
  sequence_.OnComplete([self] {
    if (self) self->onComplete.Raise();
  });
  return sequence_;
}

void TweenAnimation::Play() { Built().Play(); }

void TweenAnimation::Pause() { sequence_.Pause(); }

void TweenAnimation::Restart() { Built().Restart(); }

void TweenAnimation::Rewind() { Built().Rewind(); }

void TweenAnimation::Complete() { Built().Complete(); }

void TweenAnimation::Kill() { sequence_.Kill(); }

void TweenAnimation::RestartById(std::string animationId) {
  // Several animations may share an id, and all matches found restart.
  for (TweenAnimation* animation : Owner().GetComponentsInChildren<TweenAnimation>(true)) {
    if (animation->id == animationId) animation->Restart();
  }
}

void TweenAnimation::OnEnable() {
  // Takes precedence over resuming, so the animation begins again even if it was disabled halfway.
  if (playOnEnable) {
    Restart();
  } else if (resumeOnEnable_) {
    Play();
  }
  resumeOnEnable_ = false;
}

void TweenAnimation::OnDisable() {
  // Must be read before the pause below, after which IsPlaying would be false.
  resumeOnEnable_ = sequence_.IsPlaying();
  sequence_.Pause();
}

void TweenAnimation::OnDestroy() { sequence_.Kill(); }

}  // namespace engine
