#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

// A tween made of steps on one timeline. Each step starts (and reads its start values) when the timeline reaches
// it, so a move appended after another starts where the first one ended. A step that is paused or killed inside one
// of the sequence's callbacks stops the rest of that update: the timeline waits at the callback until played again.
// Steps must be added before the sequence's first update; a step becomes the sequence's own and is driven by it
// (its own pause and play no longer matter, and it never loops endlessly). Sequences ignore ease, speed and relative.
class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence FromId(TweenId id) {
    Sequence sequence;
    sequence.id_ = id;
    return sequence;
  }

  // After everything added so far.
  Sequence& Append(Tween step);
  // Together with the step appended or inserted last.
  Sequence& Join(Tween step);
  // At a time on the timeline.
  Sequence& Insert(float at, Tween step);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> call);
  Sequence& InsertCallback(float at, std::function<void()> call);
};

namespace tween {

Sequence NewSequence();

}  // namespace tween
}  // namespace engine
