#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine {

// The timeline behind a Sequence: steps and callbacks at times, swept in time order.
class SequenceCore : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  void AddStep(float at, TweenId step, bool join);
  void AddCallback(float at, std::function<void()> call);
  void AddInterval(float seconds) { duration += std::max(seconds, 0.f); }
  // Where the next appended step starts.
  float End() const { return duration; }

 protected:
  bool Apply(float eased, int loopIndex, bool continuous) override;
  void Rewound() override;
  void Killed(bool callBack) override;

 private:
  struct Item {
    float at = 0;
    float length = 0;
    TweenId step;                // a tween step, or
    std::function<void()> call;  // a callback
    bool fired = false;
  };

  bool SweepForward(float to, int loopIndex);
  void SweepBackward(float to);
  void RewindItems();
  bool Interrupted() const { return killed || (paused && !completing); }

  std::vector<Item> items_;
  float lastStart_ = 0;
  float cursor_ = 0;  // the timeline's time shown last
};

}  // namespace engine
