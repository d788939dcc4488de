#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {

// Runs every tween of the process. The frame loop calls Update once a frame with the frame's scaled and real
// deltas; tweens made during an update get their first one in the next.
class Tweens {
 public:
  static Tweens& Get();

  void Update(float scaledDelta, float realDelta);
  // Drops every tween without a callback.
  void Reset();
  // Live tweens, sequence steps included.
  int Count() const;

  // For the tween modules: takes a new tween, and finds a live one.
  Tween Add(std::unique_ptr<TweenCore> core);
  TweenCore* Find(TweenId id) const;
  // Kills every tween tied to the target, sequence steps included; gives how many.
  int KillTarget(ObjectId target, bool complete);
  int CountTarget(ObjectId target) const;

  // While held, tweens on real time stand still, as they do on a phone whose app is suspended under a full-screen
  // ad; scaled tweens follow the time scale as always.
  void HoldRealTime(bool held) { realTimeHeld_ = held; }
  bool RealTimeHeld() const { return realTimeHeld_; }

 private:
  struct Slot {
    std::unique_ptr<TweenCore> core;
    std::uint32_t generation = 0;
  };

  Tweens();
  void UpdateOne(std::uint32_t index, float scaledDelta, float realDelta);
  void Collect();

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> order_;  // tweens the runner drives, oldest first
  bool updating_ = false;
  bool realTimeHeld_ = false;
};

namespace tween {

// Kills everything tied to an object (see Tween::SetTarget; every tween of an object or component sets it), with or
// without completing first; gives how many.
int Kill(const Object& target, bool complete = false);
int Kill(ObjectId target, bool complete = false);
// Live tweens tied to the object.
int CountOf(const Object& target);

}  // namespace tween
}  // namespace engine
