#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

// What renders the voices. The voices keep their own time and only tell the backend what to do, so a backend may
// drop any request (no device, out of sources) without changing what the game sees. Id 0 is "none" everywhere.
class AudioBackend {
 public:
  using BufferId = std::uint32_t;
  using SourceId = std::uint32_t;

  struct SourceStart {
    BufferId buffer = 0;
    float gain = 1.f;
    float pitch = 1.f;
    bool loop = false;
    double offsetSeconds = 0.0;
    bool paused = false;  // set up at the offset, but wait for Resume
  };

  virtual ~AudioBackend() = default;

  virtual bool HasDevice() const = 0;

  virtual BufferId Upload(const AudioClip& clip) = 0;
  // The buffer must no longer be in use by a source.
  virtual void Release(BufferId buffer) = 0;

  virtual SourceId Start(const SourceStart& start) = 0;
  // Ends the source and frees it.
  virtual void Stop(SourceId source) = 0;
  virtual void Pause(SourceId source) = 0;
  virtual void Resume(SourceId source) = 0;
  // A paused voice's source keeps waiting at the new place.
  virtual void Seek(SourceId source, double seconds, bool paused) = 0;
  virtual void SetGain(SourceId source, float gain) = 0;
  virtual void SetPitch(SourceId source, float pitch) = 0;
  virtual void SetLooping(SourceId source, bool loop) = 0;
};

// Renders nothing: for tests, the driver and machines without a sound device.
std::unique_ptr<AudioBackend> MakeSilentBackend();

// The default sound device, or null when none opens.
std::unique_ptr<AudioBackend> OpenDeviceBackend();

}  // namespace engine
