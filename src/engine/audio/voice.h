#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class VoiceTable;

// Why a voice ended.
enum class VoiceEnd {
  Finished,  // played to its end
  Stopped,   // by Stop or StopAll
  Evicted,   // to make room under a voice limit
};

// A weak, generation-checked id of one playing sound. It tests false once the sound has ended, and every call on a
// dead voice is harmless: setters do nothing and getters give 0 or false. Main thread only.
class Voice {
 public:
  using EndCallback = std::function<void(VoiceEnd)>;

  Voice() = default;

  explicit operator bool() const { return IsAlive(); }
  bool IsAlive() const;
  // Alive, and held neither by Pause nor by the system's PauseAll.
  bool IsPlaying() const;
  bool IsPaused() const;

  void Stop() const;
  void Pause() const;
  void Resume() const;

  // Seconds into the clip, following pitch and looping. Seeking clamps to the clip.
  double Position() const;
  void SetPosition(double seconds) const;
  double Duration() const;

  // The voice's own linear volume, multiplied by its mixer group's gain.
  float Volume() const;
  void SetVolume(float volume) const;
  float Pitch() const;
  void SetPitch(float pitch) const;
  bool Looping() const;
  void SetLooping(bool loop) const;

  // Called once when the voice ends for any reason, from the system's Update; replaces an earlier callback.
  void SetOnEnd(EndCallback callback) const;

  friend bool operator==(const Voice& a, const Voice& b) {
    return a.index_ == b.index_ && a.generation_ == b.generation_ && !a.table_.owner_before(b.table_) &&
           !b.table_.owner_before(a.table_);
  }

 private:
  friend class VoiceTable;
  Voice(std::weak_ptr<VoiceTable> table, std::uint32_t index, std::uint32_t generation)
      : table_(std::move(table)), index_(index), generation_(generation) {}

  std::weak_ptr<VoiceTable> table_;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
