/*
 * Carries out handle calls by looking the tween's core up in the runner and changing it there.
 * Options and pausing are plain field writes, while rewinding, completing and killing are left to
 * the core. Copies of a handle share one core, so a change through one shows in all.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_core.h"
#include "engine/tween/tweens.h"

namespace engine {

// Null once the id no longer names a living tween, which is why callers test it before use.
TweenCore* Tween::Core() const { return Tweens::Get().Find(id_); }

Tween& Tween::SetDelay(float seconds) {
  if (TweenCore* core = Core()) core->delay = std::max(seconds, 0.f);
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
  if (TweenCore* core = Core()) {
    core->ease = ease;
    core->overshoot = overshoot;
    core->period = period;
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenCore* core = Core()) {
    // Any negative count becomes kEndlessLoops and 0 becomes 1, while 3 stays 3.
    core->loops = loops < 0 ? kEndlessLoops : std::max(loops, 1);
    core->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenCore* core = Core()) core->relative = relative;
  return *this;
}

// Only raises a flag; RotationTween, for one, reads it in Capture to swap the two ends.
Tween& Tween::From() {
  if (TweenCore* core = Core()) core->from = true;
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  if (TweenCore* core = Core()) core->speedBased = speedBased;
  return *this;
}

Tween& Tween::InRealTime(bool realTime) {
  if (TweenCore* core = Core()) core->realTime = realTime;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenCore* core = Core()) core->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
  if (TweenCore* core = Core()) core->snapping = snapping;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) { return SetTarget(target.Id()); }

Tween& Tween::SetTarget(ObjectId target) {
  if (TweenCore* core = Core()) core->target = target;
  return *this;
}

// There is one slot per event, so a second call replaces the first callback instead of adding to
// it.
Tween& Tween::OnStart(std::function<void()> call) {
  if (TweenCore* core = Core()) core->onStart = std::move(call);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> call) {
  if (TweenCore* core = Core()) core->onUpdate = std::move(call);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> call) {
  if (TweenCore* core = Core()) core->onStepComplete = std::move(call);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  if (TweenCore* core = Core()) core->onComplete = std::move(call);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> call) {
  if (TweenCore* core = Core()) core->onKill = std::move(call);
  return *this;
}

void Tween::Play() {
  if (TweenCore* core = Core()) core->paused = false;
}

void Tween::Pause() {
  if (TweenCore* core = Core()) core->paused = true;
}

void Tween::Restart() {
  if (TweenCore* core = Core()) {
    core->RewindToStart();
    core->paused = false;
  }
}

void Tween::Rewind() {
  if (TweenCore* core = Core()) {
    core->RewindToStart();
    core->paused = true;
  }
}

void Tween::Complete() {
  if (TweenCore* core = Core()) core->CompleteNow();
}

void Tween::Kill(bool complete) {
  TweenCore* core = Core();
  if (!core) return;
  if (complete) core->CompleteNow();
  core->KillNow(true);
}

// A tween still waiting out its delay counts as playing, since only the paused and complete flags
// are looked at.
bool Tween::IsPlaying() const {
  const TweenCore* core = Core();
  return core && !core->paused && !core->complete;
}

bool Tween::IsComplete() const {
  const TweenCore* core = Core();
  return core && core->complete;
}

float Tween::Elapsed() const {
  const TweenCore* core = Core();
  // The position includes the delay: with a delay of 1, position 0.4 gives 0 and position 2.5
  // gives 1.5.
  return core ? std::max(core->position - core->delay, 0.f) : 0.f;
}

float Tween::Duration() const {
  const TweenCore* core = Core();
  return core ? core->duration : 0.f;
}

int Tween::CompletedLoops() const {
  const TweenCore* core = Core();
  if (!core) return 0;
  // A finished tween set to 3 loops reports 3, whatever loop index the core holds.
  return core->complete ? core->loops : core->loop;
}

}  // namespace engine
