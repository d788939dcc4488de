#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/voice.h"

namespace engine {

class AudioClip;
class Mixer;

// What a new voice starts with.
struct VoiceStart {
  std::shared_ptr<const AudioClip> clip;
  int group = 0;  // a mixer group index
  float volume = 1.f;
  float pitch = 1.f;
  bool loop = false;
  // Under the voice limit the lowest priority goes first, the oldest of equals first.
  int priority = 0;
  // Voices with the same non-empty key may number at most keyLimit; the oldest of them makes room.
  std::string limitKey;
  int keyLimit = 0;
};

// The voices of one audio system and their clock. A voice's position advances by the seconds given to Update times
// its pitch, whatever the backend renders, so timing that reads play positions runs the same with and without a
// sound device. The backend only follows. Part of the audio module; game code holds Voice ids instead.
class VoiceTable : public std::enable_shared_from_this<VoiceTable> {
 public:
  static constexpr float kMinPitch = 0.01f;
  static constexpr float kMaxPitch = 8.f;

  VoiceTable(std::unique_ptr<AudioBackend> backend, const Mixer& mixer);
  ~VoiceTable();
  VoiceTable(const VoiceTable&) = delete;
  VoiceTable& operator=(const VoiceTable&) = delete;

  bool HasDevice() const { return backend_->HasDevice(); }

  // A dead voice when there is no clip, or no room because every voice outranks it.
  Voice Start(VoiceStart start);
  void Update(double seconds);

  void StopAll();
  void PauseAll();
  void ResumeAll();
  bool IsPausedAll() const { return pausedAll_; }
  int Count() const { return aliveCount_; }
  void SetMaxVoices(int count);
  int MaxVoices() const { return maxVoices_; }

  // The operations behind Voice, by slot and generation.
  bool IsAlive(std::uint32_t index, std::uint32_t generation) const { return Find(index, generation) != nullptr; }
  bool IsPaused(std::uint32_t index, std::uint32_t generation) const;
  void Stop(std::uint32_t index, std::uint32_t generation);
  void SetPaused(std::uint32_t index, std::uint32_t generation, bool paused);
  double Position(std::uint32_t index, std::uint32_t generation) const;
  void SetPosition(std::uint32_t index, std::uint32_t generation, double seconds);
  double Duration(std::uint32_t index, std::uint32_t generation) const;
  float Volume(std::uint32_t index, std::uint32_t generation) const;
  void SetVolume(std::uint32_t index, std::uint32_t generation, float volume);
  float Pitch(std::uint32_t index, std::uint32_t generation) const;
  void SetPitch(std::uint32_t index, std::uint32_t generation, float pitch);
  bool Looping(std::uint32_t index, std::uint32_t generation) const;
  void SetLooping(std::uint32_t index, std::uint32_t generation, bool loop);
  void SetOnEnd(std::uint32_t index, std::uint32_t generation, Voice::EndCallback callback);

 private:
  struct Slot {
    std::uint32_t generation = 1;  // never 0, so an empty Voice matches no slot
    bool alive = false;
    bool paused = false;
    std::shared_ptr<const AudioClip> clip;
    int group = 0;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    int priority = 0;
    std::string limitKey;
    double position = 0.0;
    std::uint64_t order = 0;
    AudioBackend::SourceId source = 0;
    float sentGain = 0.f;
    Voice::EndCallback onEnd;
  };

  struct CachedBuffer {
    std::weak_ptr<const AudioClip> clip;
    AudioBackend::BufferId buffer = 0;
  };

  Slot* Find(std::uint32_t index, std::uint32_t generation);
  const Slot* Find(std::uint32_t index, std::uint32_t generation) const;
  bool MakeRoom(const VoiceStart& start);
  std::uint32_t TakeSlot();
  void Advance(std::uint32_t index, double seconds);
  void End(std::uint32_t index, VoiceEnd reason);
  void SendGain(Slot& slot);
  AudioBackend::BufferId BufferFor(const std::shared_ptr<const AudioClip>& clip);
  void ReleaseUnusedBuffers();
  void DeliverEnds();

  std::unique_ptr<AudioBackend> backend_;
  const Mixer& mixer_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::unordered_map<const AudioClip*, CachedBuffer> buffers_;
  std::vector<std::pair<Voice::EndCallback, VoiceEnd>> pendingEnds_;
  std::uint64_t nextOrder_ = 0;
  std::uint64_t mixerRevision_ = 0;
  int aliveCount_ = 0;
  int maxVoices_ = 32;
  bool pausedAll_ = false;
};

}  // namespace engine
