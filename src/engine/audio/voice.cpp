/*
 * Passes each operation on a voice to its table, along with the index and generation that tell
 * this voice from others. The handle holds the table weakly, so keeping a Voice does not keep the
 * table alive. Each method locks that pointer first, which holds the table in place until the call
 * returns; when it is gone, setters do nothing and getters give false or 0. Setters are const
 * because they change the table, not the handle, so all copies of a handle act on the same voice.
 */
#include "engine/audio/voice.h"

#include "engine/audio/voice_table.h"

namespace engine {

bool Voice::IsAlive() const {
  std::shared_ptr<VoiceTable> table = table_.lock();
  return table && table->IsAlive(index_, generation_);
}

bool Voice::IsPlaying() const {
  std::shared_ptr<VoiceTable> table = table_.lock();
  // A dead voice does not count as paused, so being alive has to be asked separately.
  return table && table->IsAlive(index_, generation_) && !table->IsPaused(index_, generation_) && !table->IsPausedAll();
}

bool Voice::IsPaused() const {
  std::shared_ptr<VoiceTable> table = table_.lock();
  // Asks about this voice's own pause only; the hold on all voices is a separate state, which
  // IsPlaying checks as well.
  return table && table->IsPaused(index_, generation_);
}

void Voice::Stop() const {
  if (std::shared_ptr<VoiceTable> table = table_.lock()) table->Stop(index_, generation_);
}

void Voice::Pause() const {
  if (std::shared_ptr<VoiceTable> table = table_.lock()) table->SetPaused(index_, generation_, true);
}

void Voice::Resume() const {
  if (std::shared_ptr<VoiceTable> table = table_.lock()) table->SetPaused(index_, generation_, false);
}

double Voice::Position() const {
  std::shared_ptr<VoiceTable> table = table_.lock();
  return table ? table->Position(index_, generation_) : 0.0;
}

void Voice::SetPosition(double seconds) const {
  if (std::shared_ptr<VoiceTable> table = table_.lock()) table->SetPosition(index_, generation_, seconds);
}

double Voice::Duration() const {
  std::shared_ptr<VoiceTable> table = table_.lock();
  return table ? table->Duration(index_, generation_) : 0.0;
}

float Voice::Volume() const {
  std::shared_ptr<VoiceTable> table = table_.lock();
  return table ? table->Volume(index_, generation_) : 0.f;
}

void Voice::SetVolume(float volume) const {
  if (std::shared_ptr<VoiceTable> table = table_.lock()) table->SetVolume(index_, generation_, volume);
}

float Voice::Pitch() const {
  std::shared_ptr<VoiceTable> table = table_.lock();
  // A pitch of 0 here means that the table is gone.
  return table ? table->Pitch(index_, generation_) : 0.f;
}

void Voice::SetPitch(float pitch) const {
  if (std::shared_ptr<VoiceTable> table = table_.lock()) table->SetPitch(index_, generation_, pitch);
}

bool Voice::Looping() const {
  std::shared_ptr<VoiceTable> table = table_.lock();
  return table && table->Looping(index_, generation_);
}

void Voice::SetLooping(bool loop) const {
  if (std::shared_ptr<VoiceTable> table = table_.lock()) table->SetLooping(index_, generation_, loop);
}

void Voice::SetOnEnd(EndCallback callback) const {
  // With the table gone, the callback is dropped without ever being called.
  if (std::shared_ptr<VoiceTable> table = table_.lock()) table->SetOnEnd(index_, generation_, std::move(callback));
}

}  // namespace engine
