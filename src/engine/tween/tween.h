#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

class TweenCore;

// What a tween does when one loop ends and another begins.
enum class LoopType {
  Restart,      // from the start again
  Yoyo,         // back the way it came
  Incremental,  // on from the end, by the same change again
};

constexpr int kEndlessLoops = -1;

// Names one tween: a slot of the runner and the generation that slot had when the tween was made.
struct TweenId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  bool operator==(const TweenId&) const = default;
};

// A weak, generation-checked handle to a running tween. It tests false once the tween has been killed, has finished
// (tweens kill themselves when complete unless told otherwise) or has died with its target. Unlike a dead Handle,
// which throws, a dead Tween ignores every call and answers queries with "not playing": stopping a tween that has
// already ended is everyday game code. Options are meant to be set right after making the tween, before its first
// update; each returns the handle for chaining.
class Tween {
 public:
  Tween() = default;
  static Tween FromId(TweenId id) {
    Tween tween;
    tween.id_ = id;
    return tween;
  }

  explicit operator bool() const { return Core() != nullptr; }
  TweenId Id() const { return id_; }
  // Forgets the tween without stopping it.
  void Reset() { id_ = {}; }
  bool operator==(const Tween& other) const { return id_ == other.id_; }

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0);
  // A count of loops, or kEndlessLoops.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is a change from the value the target has when the tween starts.
  Tween& SetRelative(bool relative = true);
  // Runs from the given value to the one the target has when the tween starts.
  Tween& From();
  // The duration given was a speed in units (or degrees) a second; the duration follows when the tween starts.
  Tween& SetSpeedBased(bool speedBased = true);
  // Runs on real time, untouched by the time scale.
  Tween& InRealTime(bool realTime = true);
  // With autokill off a finished tween stays alive, to be restarted or rewound.
  Tween& SetAutoKill(bool autoKill);
  // Rounds every value to whole units.
  Tween& SetSnapping(bool snapping = true);
  // Ties the tween to an object: it dies silently with it, and tween::Kill(object) finds it.
  Tween& SetTarget(const Object& target);
  Tween& SetTarget(ObjectId target);

  Tween& OnStart(std::function<void()> call);
  Tween& OnUpdate(std::function<void()> call);
  Tween& OnStepComplete(std::function<void()> call);
  Tween& OnComplete(std::function<void()> call);
  Tween& OnKill(std::function<void()> call);

  void Play();
  void Pause();
  // Goes back to the start and plays.
  void Restart();
  // Goes back to the start values and pauses there.
  void Rewind();
  // Jumps to the end, giving the final update and the completion callbacks. An endless tween ends with its current
  // loop.
  void Complete();
  void Kill(bool complete = false);

  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds played, without the delay, over all loops so far.
  float Elapsed() const;
  // Seconds of one loop, without the delay.
  float Duration() const;
  int CompletedLoops() const;

 protected:
  TweenCore* Core() const;

  TweenId id_;
};

}  // namespace engine
