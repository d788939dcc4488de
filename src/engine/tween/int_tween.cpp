/*
 * Moves an integer between the ends fixed by Capture, calling the setter for each whole number
 * crossed.
 */
#include "engine/tween/int_tween.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/field_codec.h"

namespace engine {

void IntTween::Capture() {
  int to = relative ? givenFrom_ + givenTo_ : givenTo_;
  start_ = from ? to : givenFrom_;
  end_ = from ? givenFrom_ : to;
}

int IntTween::ValueAt(float eased, int loopIndex) const {
  // Subtracting as double avoids int overflow between distant ends.
  double change = static_cast<double>(end_) - start_;
  // Truncation holds back the last step: 0 to 10 at 0.99 gives 9.
  double value = start_ + std::trunc(change * eased);
  if (loopType == LoopType::Incremental) value += change * loopIndex;
  return SaturatingCast<int>(value);
}

bool IntTween::Apply(float eased, int loopIndex, bool continuous) {
  int value = ValueAt(eased, loopIndex);
  if (!anyShown_ || !continuous) {
    // A continuous first call begins at start_; a jump shows only its target.
    int first = continuous ? start_ : value;
    anyShown_ = true;
    shown_ = first;
    set_(first);
  }
  while (shown_ != value) {
    shown_ += value > shown_ ? 1 : -1;
    set_(shown_);
  }
  return true;
}

float IntTween::Distance() const { return static_cast<float>(std::abs(static_cast<double>(end_) - start_)); }

}  // namespace engine
