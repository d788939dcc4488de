#pragma once

#include <functional>

#include "engine/tween/tween_core.h"

namespace engine {

// A whole number that steps through every value on its way, so that no value is ever skipped.
class IntTween : public TweenCore {
 public:
  IntTween(std::function<void(int)> set, int from, int to) : set_(std::move(set)), givenFrom_(from), givenTo_(to) {}

 protected:
  void Capture() override;
  bool Apply(float eased, int loopIndex, bool continuous) override;
  float Distance() const override;

 private:
  int ValueAt(float eased, int loopIndex) const;

  std::function<void(int)> set_;
  int givenFrom_;
  int givenTo_;
  int start_ = 0;
  int end_ = 0;
  int shown_ = 0;
  bool anyShown_ = false;
};

}  // namespace engine
