/*
 * Keeps voices in reusable slots and drives an audio backend to match them. Start makes room,
 * takes a slot and starts a source on a cached buffer; Update then moves positions, resends gains
 * when the mixer's revision changed, and runs end callbacks. Outside calls reach a slot by index
 * and generation through Find, so an id whose voice has ended matches nothing and gets a no-op or
 * a default value. Stopping, eviction and finishing all pass through End, which frees the slot and
 * queues its callback for DeliverEnds, so callbacks run inside Update and never in the middle of a
 * slot operation.
 */
#include "engine/audio/voice_table.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// NaN, infinity and negative values all become silence, so no bad number reaches the gain product.
float SanitiseVolume(float volume) { return volume > 0.f && std::isfinite(volume) ? volume : 0.f; }

float SanitisePitch(float pitch) {
  // The negated test also catches NaN, which std::clamp would pass through. Zero and negatives
  // land on kMinPitch, so a playing voice's position always moves forwards.
  if (!(pitch > 0.f)) return VoiceTable::kMinPitch;
  return std::clamp(pitch, VoiceTable::kMinPitch, VoiceTable::kMaxPitch);
}

}  // namespace

// The mixer is held by reference and must outlive the table. Its current revision is taken as
// already seen, so the first Update resends gains only if the mixer has changed since.
VoiceTable::VoiceTable(std::unique_ptr<AudioBackend> backend, const Mixer& mixer)
    : backend_(std::move(backend)), mixer_(mixer), mixerRevision_(mixer.Revision()) {}

// Sources stop before their buffers are released, since a source may still be playing one. End is
// bypassed here, so neither these voices nor ends already queued get a callback.
VoiceTable::~VoiceTable() {
  for (Slot& slot : slots_) {
    if (slot.alive) backend_->Stop(slot.source);
  }
  for (const auto& [clip, cached] : buffers_) backend_->Release(cached.buffer);
}

Voice VoiceTable::Start(VoiceStart start) {
  // MakeRoom must run before TakeSlot: each eviction puts a slot on the free list, ready for reuse
  // here.
  if (!start.clip || !MakeRoom(start)) return {};
  std::uint32_t index = TakeSlot();
  Slot& slot = slots_[index];
  slot.alive = true;
  slot.paused = false;
  slot.clip = std::move(start.clip);
  slot.group = start.group;
  slot.volume = SanitiseVolume(start.volume);
  slot.pitch = SanitisePitch(start.pitch);
  slot.loop = start.loop;
  slot.priority = start.priority;
  slot.limitKey = std::move(start.limitKey);
  slot.position = 0.0;
  slot.order = nextOrder_++;
  // Remembering the gain the source starts with lets SendGain skip the backend until the product
  // really changes.
  slot.sentGain = slot.volume * mixer_.GainOf(slot.group);
  AudioBackend::SourceStart source;
  source.buffer = BufferFor(slot.clip);
  source.gain = slot.sentGain;
  source.pitch = slot.pitch;
  source.loop = slot.loop;
  // A voice started while everything is paused starts silent, but its own paused flag stays false,
  // so ResumeAll sets it going.
  source.paused = pausedAll_;
  slot.source = backend_->Start(source);
  ++aliveCount_;
  return Voice(weak_from_this(), index, slot.generation);
}

void VoiceTable::Update(double seconds) {
  // Negative or NaN time leaves the positions alone. Gains and queued ends are still handled
  // below, even while everything is paused.
  if (!pausedAll_ && seconds >= 0.0) {
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
      if (slots_[index].alive && !slots_[index].paused) Advance(index, seconds);
    }
  }
  if (mixer_.Revision() != mixerRevision_) {
    mixerRevision_ = mixer_.Revision();
    for (Slot& slot : slots_) {
      if (slot.alive) SendGain(slot);
    }
  }
  DeliverEnds();
}

void VoiceTable::StopAll() {
  for (std::uint32_t index = 0; index < slots_.size(); ++index) {
    // End neither resizes the slot vector nor runs callbacks, so ending voices during this walk is
    // sound.
    if (slots_[index].alive) End(index, VoiceEnd::Stopped);
  }
}

void VoiceTable::PauseAll() {
  if (pausedAll_) return;
  pausedAll_ = true;
  for (Slot& slot : slots_) {
    // The slot's own paused flag is left as it was, so that ResumeAll can tell voices paused one
    // by one, which stay paused, from the rest.
    if (slot.alive && !slot.paused) backend_->Pause(slot.source);
  }
}

void VoiceTable::ResumeAll() {
  if (!pausedAll_) return;
  pausedAll_ = false;
  for (Slot& slot : slots_) {
    if (slot.alive && !slot.paused) backend_->Resume(slot.source);
  }
}

// Lowering the limit ends nothing by itself; the surplus goes when the next Start calls MakeRoom.
void VoiceTable::SetMaxVoices(int count) { maxVoices_ = std::max(count, 1); }

bool VoiceTable::IsPaused(std::uint32_t index, std::uint32_t generation) const {
  const Slot* slot = Find(index, generation);
  return slot != nullptr && slot->paused;
}

void VoiceTable::Stop(std::uint32_t index, std::uint32_t generation) {
  if (Find(index, generation) != nullptr) End(index, VoiceEnd::Stopped);
}

void VoiceTable::SetPaused(std::uint32_t index, std::uint32_t generation, bool paused) {
  Slot* slot = Find(index, generation);
  if (slot == nullptr || slot->paused == paused) return;
  slot->paused = paused;
  // Under a global pause the source is already paused, so the flag alone changes and ResumeAll
  // acts on it later.
  if (pausedAll_) return;
  if (paused) {
    backend_->Pause(slot->source);
  } else {
    backend_->Resume(slot->source);
  }
}

double VoiceTable::Position(std::uint32_t index, std::uint32_t generation) const {
  const Slot* slot = Find(index, generation);
  return slot != nullptr ? slot->position : 0.0;
}

void VoiceTable::SetPosition(std::uint32_t index, std::uint32_t generation, double seconds) {
  Slot* slot = Find(index, generation);
  if (slot == nullptr) return;
  // NaN is caught first because std::clamp would let it through. Seeking to the full duration is
  // allowed; the next Advance then ends the voice or wraps it.
  slot->position = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, slot->clip->Duration());
  backend_->Seek(slot->source, slot->position, slot->paused || pausedAll_);
}

double VoiceTable::Duration(std::uint32_t index, std::uint32_t generation) const {
  const Slot* slot = Find(index, generation);
  return slot != nullptr ? slot->clip->Duration() : 0.0;
}

float VoiceTable::Volume(std::uint32_t index, std::uint32_t generation) const {
  const Slot* slot = Find(index, generation);
  return slot != nullptr ? slot->volume : 0.f;
}

void VoiceTable::SetVolume(std::uint32_t index, std::uint32_t generation, float volume) {
  Slot* slot = Find(index, generation);
  if (slot == nullptr) return;
  slot->volume = SanitiseVolume(volume);
  SendGain(*slot);
}

float VoiceTable::Pitch(std::uint32_t index, std::uint32_t generation) const {
  const Slot* slot = Find(index, generation);
  return slot != nullptr ? slot->pitch : 0.f;
}

void VoiceTable::SetPitch(std::uint32_t index, std::uint32_t generation, float pitch) {
  Slot* slot = Find(index, generation);
  if (slot == nullptr) return;
  slot->pitch = SanitisePitch(pitch);
  backend_->SetPitch(slot->source, slot->pitch);
}

bool VoiceTable::Looping(std::uint32_t index, std::uint32_t generation) const {
  const Slot* slot = Find(index, generation);
  return slot != nullptr && slot->loop;
}

void VoiceTable::SetLooping(std::uint32_t index, std::uint32_t generation, bool loop) {
  Slot* slot = Find(index, generation);
  if (slot == nullptr) return;
  slot->loop = loop;
  backend_->SetLooping(slot->source, loop);
}

void VoiceTable::SetOnEnd(std::uint32_t index, std::uint32_t generation, Voice::EndCallback callback) {
  Slot* slot = Find(index, generation);
  if (slot != nullptr) slot->onEnd = std::move(callback);
}

VoiceTable::Slot* VoiceTable::Find(std::uint32_t index, std::uint32_t generation) {
  if (index >= slots_.size() || !slots_[index].alive || slots_[index].generation != generation) return nullptr;
  return &slots_[index];
}

const VoiceTable::Slot* VoiceTable::Find(std::uint32_t index, std::uint32_t generation) const {
  return const_cast<VoiceTable*>(this)->Find(index, generation);
}

bool VoiceTable::MakeRoom(const VoiceStart& start) {
  // Finds the eligible living slot with the smallest (priority, order) pair. Among (0, 7), (0, 3)
  // and (2, 1) it picks (0, 3): the lowest priority first, then the earliest start.
  auto firstToGo = [this](auto&& eligible) -> std::optional<std::uint32_t> {
    std::optional<std::uint32_t> found;
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
      const Slot& slot = slots_[index];
      if (!slot.alive || !eligible(slot)) continue;
      if (!found || std::pair(slot.priority, slot.order) < std::pair(slots_[*found].priority, slots_[*found].order)) {
        found = index;
      }
    }
    return found;
  };
  if (start.keyLimit > 0 && !start.limitKey.empty()) {
    auto sameKey = [&start](const Slot& slot) { return slot.limitKey == start.limitKey; };
    // Evicts until one place under the key's limit is open: with keyLimit 2 and two alive, one
    // goes and the newcomer makes two again. The count is at least keyLimit, which is above zero,
    // so firstToGo cannot come back empty.
    while (std::ranges::count_if(slots_, [&](const Slot& slot) { return slot.alive && sameKey(slot); }) >=
           start.keyLimit) {
      End(*firstToGo(sameKey), VoiceEnd::Evicted);
    }
  }
  // A loop, since SetMaxVoices may have dropped the limit well below the living count. Equal
  // priority is eligible, so a newcomer displaces the oldest of its equals.
  while (aliveCount_ >= maxVoices_) {
    std::optional<std::uint32_t> victim =
        firstToGo([&start](const Slot& slot) { return slot.priority <= start.priority; });
    if (!victim) {
      LogDebug("No voice free for the clip {}: all {} outrank it", start.clip->Name(), aliveCount_);
      return false;
    }
    End(*victim, VoiceEnd::Evicted);
  }
  return true;
}

std::uint32_t VoiceTable::TakeSlot() {
  if (freeSlots_.empty()) {
    slots_.emplace_back();
    return static_cast<std::uint32_t>(slots_.size() - 1);
  }
  std::uint32_t index = freeSlots_.back();
  freeSlots_.pop_back();
  return index;
}

void VoiceTable::Advance(std::uint32_t index, double seconds) {
  Slot& slot = slots_[index];
  slot.position += seconds * slot.pitch;
  double duration = slot.clip->Duration();
  if (slot.position < duration) return;
  // The remainder keeps the overshoot, so loops don't drift: in a 2 s clip at 1.8 s, a 0.25 s step
  // at pitch 2 reaches 2.3 and wraps to 0.3. A clip of zero length ends even when looping, as fmod
  // by zero gives NaN.
  if (slot.loop && duration > 0.0) {
    slot.position = std::fmod(slot.position, duration);
  } else {
    End(index, VoiceEnd::Finished);
  }
}

// The slot must be alive, or its index would enter the free list twice and the count would drift.
// The source is stopped and the callback moved out before the reset wipes both; the reset also
// lets go of the clip.
void VoiceTable::End(std::uint32_t index, VoiceEnd reason) {
  Slot& slot = slots_[index];
  backend_->Stop(slot.source);
  if (slot.onEnd) pendingEnds_.emplace_back(std::move(slot.onEnd), reason);
  std::uint32_t generation = slot.generation + 1;
  slot = Slot{};
  // The new generation makes ids of the ended voice fail in Find. Wrapping past the largest value
  // skips 0.
  slot.generation = generation == 0 ? 1 : generation;
  freeSlots_.push_back(index);
  --aliveCount_;
}

void VoiceTable::SendGain(Slot& slot) {
  float gain = slot.volume * mixer_.GainOf(slot.group);
  if (gain == slot.sentGain) return;
  slot.sentGain = gain;
  backend_->SetGain(slot.source, gain);
}

AudioBackend::BufferId VoiceTable::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  auto found = buffers_.find(clip.get());
  // The key is a bare address, which a new clip may occupy after an old one is destroyed. The
  // expired weak pointer reveals that case, and the stale entry is released before the new upload
  // takes its place.
  if (found != buffers_.end() && !found->second.clip.expired()) return found->second.buffer;
  ReleaseUnusedBuffers();
  AudioBackend::BufferId buffer = backend_->Upload(*clip);
  buffers_[clip.get()] = CachedBuffer{clip, buffer};
  return buffer;
}

void VoiceTable::ReleaseUnusedBuffers() {
  // A clip that nobody holds any more has no voice playing it either, so its buffer is free.
  std::erase_if(buffers_, [this](const auto& entry) {
    if (!entry.second.clip.expired()) return false;
    backend_->Release(entry.second.buffer);
    return true;
  });
}

void VoiceTable::DeliverEnds() {
  // Callbacks may start, stop and end voices; what they end is delivered next time.
  std::vector<std::pair<Voice::EndCallback, VoiceEnd>> ends;
  // Swapping the queue out first keeps this loop's vector fixed while callbacks add new ends. One
  // that throws a std::exception is logged and the others still run.
  ends.swap(pendingEnds_);
  for (auto& [callback, reason] : ends) {
    try {
      callback(reason);
    } catch (const std::exception& error) {
      LogError("A voice's end callback failed: {}", error.what());
    }
  }
}

}  // namespace engine
