/*
 * Owns every tween in numbered slots and drives those listed in order_. Handles carry a slot index
 * and a generation, which Find checks, so a handle to a replaced tween finds nothing. Callbacks
 * may add or kill tweens while Update runs, so killed cores stay in their slots until Collect
 * frees them and offers the slots for reuse.
 */
#include "engine/tween/tweens.h"

#include "engine/tween/tween_core.h"

namespace engine {

Tweens& Tweens::Get() {
  static Tweens tweens;
  return tweens;
}

// Slot 0 is never used, so an empty TweenId names nothing.
Tweens::Tweens() : slots_(1) {}

void Tweens::Update(float scaledDelta, float realDelta) {
  if (realTimeHeld_) realDelta = 0;
  updating_ = true;
  // The count is taken first so that tweens added by callbacks wait for the next frame. The size
  // is still checked on each turn because a Reset from a callback empties the list.
  std::size_t count = order_.size();
  for (std::size_t i = 0; i < count && i < order_.size(); ++i) UpdateOne(order_[i], scaledDelta, realDelta);
  updating_ = false;
  Collect();
}

void Tweens::UpdateOne(std::uint32_t index, float scaledDelta, float realDelta) {
  // A pointer to the core, not a reference to the slot: a callback inside GoTo may add a tween and
  // make slots_ move its elements, while the core stays where it is.
  TweenCore* core = slots_[index].core.get();
  if (!core || core->killed || core->nested || core->paused || core->complete) return;
  core->GoTo(core->position + (core->realTime ? realDelta : scaledDelta));
}

void Tweens::Collect() {
  // The order list is cleaned before slots are freed. An index left in it would be driven twice
  // per frame once its slot is reused.
  std::erase_if(order_, [this](std::uint32_t index) {
    const TweenCore* core = slots_[index].core.get();
    return !core || core->killed || core->nested;
  });
  for (std::uint32_t index = 1; index < slots_.size(); ++index) {
    Slot& slot = slots_[index];
    if (!slot.core || !slot.core->killed) continue;
    slot.core.reset();
    free_.push_back(index);
  }
}

void Tweens::Reset() {
  realTimeHeld_ = false;
  for (Slot& slot : slots_) {
    // Sets the flag directly instead of calling KillNow, which skips both the Killed hook and the
    // kill callback.
    if (slot.core) slot.core->killed = true;
  }
  order_.clear();
  // During an update the core that called back is still running, so freeing is left to the Collect
  // at the end of Update.
  if (!updating_) Collect();
}

int Tweens::Count() const {
  int count = 0;
  for (const Slot& slot : slots_) count += slot.core && !slot.core->killed ? 1 : 0;
  return count;
}

Tween Tweens::Add(std::unique_ptr<TweenCore> core) {
  std::uint32_t index;
  if (free_.empty()) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    index = free_.back();
    free_.pop_back();
  }
  Slot& slot = slots_[index];
  // Each reuse raises the generation: a handle {5, 1} no longer matches once slot 5 holds
  // generation 2. Zero is skipped when the counter wraps.
  if (++slot.generation == 0) slot.generation = 1;
  slot.core = std::move(core);
  order_.push_back(index);
  return Tween::FromId({index, slot.generation});
}

TweenCore* Tweens::Find(TweenId id) const {
  if (id.index == 0 || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  if (slot.generation != id.generation || !slot.core || slot.core->killed) return nullptr;
  return slot.core.get();
}

int Tweens::KillTarget(ObjectId target, bool complete) {
  // A null id would match every tween that has no target.
  if (!target) return 0;
  int killed = 0;
  // Completing may make new tweens; those are not this call's business.
  std::size_t count = slots_.size();
  for (std::size_t index = 1; index < count; ++index) {
    TweenCore* core = slots_[index].core.get();
    if (!core || core->killed || core->target != target) continue;
    // Completing may already kill a tween with autoKill; KillNow then does nothing, and the tween
    // still counts.
    if (complete) core->CompleteNow();
    core->KillNow(true);
    ++killed;
  }
  return killed;
}

int Tweens::CountTarget(ObjectId target) const {
  int count = 0;
  for (const Slot& slot : slots_) count += slot.core && !slot.core->killed && slot.core->target == target ? 1 : 0;
  return count;
}

namespace tween {

int Kill(const Object& target, bool complete) { return Tweens::Get().KillTarget(target.Id(), complete); }
int Kill(ObjectId target, bool complete) { return Tweens::Get().KillTarget(target, complete); }
int CountOf(const Object& target) { return Tweens::Get().CountTarget(target.Id()); }

}  // namespace tween
}  // namespace engine
