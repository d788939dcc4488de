/*
 * Builds timelines by forwarding each chained call to the SequenceCore behind the handle. Open
 * finds that core and refuses, with a warning, once it has started; a dead handle is ignored
 * silently.
 */
#include "engine/tween/sequence.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

SequenceCore* Open(TweenId id) {
  auto* core = dynamic_cast<SequenceCore*>(Tweens::Get().Find(id));
  if (core && core->started) {
    LogWarning("steps can only be added to a sequence before it starts");
    return nullptr;
  }
  return core;
}

}  // namespace

Sequence& Sequence::Append(Tween step) {
  // With 2 seconds already on the timeline, the step starts at 2.
  if (SequenceCore* core = Open(id_)) core->AddStep(core->End(), step.Id(), false);
  return *this;
}

Sequence& Sequence::Join(Tween step) {
  // The 0 is a placeholder: AddStep replaces it with the last step's start when joining.
  if (SequenceCore* core = Open(id_)) core->AddStep(0, step.Id(), true);
  return *this;
}

Sequence& Sequence::Insert(float at, Tween step) {
  if (SequenceCore* core = Open(id_)) core->AddStep(std::max(at, 0.f), step.Id(), false);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Only the length grows, so a later Join still pairs with the step before the interval.
  if (SequenceCore* core = Open(id_)) core->AddInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
  if (SequenceCore* core = Open(id_)) core->AddCallback(core->End(), std::move(call));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> call) {
  if (SequenceCore* core = Open(id_)) core->AddCallback(std::max(at, 0.f), std::move(call));
  return *this;
}

namespace tween {

Sequence NewSequence() { return Sequence::FromId(Tweens::Get().Add(std::make_unique<SequenceCore>()).Id()); }

}  // namespace tween
}  // namespace engine
