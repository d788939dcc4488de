/*
 * Moves a value between two ends fixed when the tween starts: Capture reads the getter once and
 * orders the ends, then Apply mixes them and writes the result through the setter.
 */
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/tween_core.h"
#include "engine/tween/tween_math.h"

namespace engine {

// A tween of one value read and written through a getter and a setter.
template <typename T>
class ValueTween : public TweenCore {
 public:
  ValueTween(std::function<T()> get, std::function<void(T)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), given_(end) {}

 protected:
  void Capture() override {
    T current = get_();
    // With a current value of 10 and a given 5, relative makes the far end 15; from then swaps the
    // ends, so the value runs from 15 to 10.
    T given = relative ? tween_math::Add(current, given_) : given_;
    start_ = from ? given : current;
    end_ = from ? current : given;
  }

  bool Apply(float eased, int loopIndex, bool) override {
    T value = tween_math::Mix(start_, end_, eased);
    if (loopType == LoopType::Incremental) {
      // Each finished loop adds one whole distance: from 0 to 10, halfway through loop 2, gives 5
      // + 20 = 25.
      value = tween_math::Add(value, tween_math::Times(tween_math::Sub(end_, start_), static_cast<float>(loopIndex)));
    }
    set_(snapping ? tween_math::Snap(value) : value);
    return true;
  }

  float Distance() const override { return tween_math::Magnitude(tween_math::Sub(end_, start_)); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T given_;
  T start_{};
  T end_{};
};

}  // namespace engine
