// The only file that speaks to the sound device.
#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Lets mixer levels above 0 dB be heard; sources otherwise stop at unit gain.
constexpr float kSourceMaxGain = 16.f;

// A context is current for the whole process, so only one backend may own the device at a time.
std::atomic<bool> deviceTaken = false;

// Plays through OpenAL, keeping a record of which buffer each source uses and of each buffer's
// length and rate, so that places in seconds can be turned into frames. Id 0 means no sound:
// Upload and Start return it when the device has no room, and the other calls ignore it, so such a
// voice goes on without being heard. It owns the device, the context and the deviceTaken flag
// until it is destroyed.
class OpenAlBackend final : public AudioBackend {
 public:
  OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  ~OpenAlBackend() override;

  bool HasDevice() const override { return true; }
  BufferId Upload(const AudioClip& clip) override;
  void Release(BufferId buffer) override;
  SourceId Start(const SourceStart& start) override;
  void Stop(SourceId source) override;
  void Pause(SourceId source) override;
  void Resume(SourceId source) override;
  void Seek(SourceId source, double seconds, bool paused) override;
  void SetGain(SourceId source, float gain) override;
  void SetPitch(SourceId source, float pitch) override;
  void SetLooping(SourceId source, bool loop) override;

 private:
  struct BufferInfo {
    ALint frames = 0;
    int sampleRate = 1;
  };

  ALint SampleOffset(BufferId buffer, double seconds) const;
  void Check(const char* operation);

  ALCdevice* device_;
  ALCcontext* context_;
  std::unordered_map<BufferId, BufferInfo> buffers_;
  std::unordered_map<SourceId, BufferId> sources_;
  bool warnedNoSource_ = false;
};

// The order matters: OpenAL refuses to delete a buffer that a source still uses, so sources go
// first, and both need the context to be current. The context is then released before it is
// destroyed, and the device is closed after it.
OpenAlBackend::~OpenAlBackend() {
  for (const auto& [source, buffer] : sources_) {
    ALuint id = source;
    alSourceStop(id);
    alDeleteSources(1, &id);
  }
  for (const auto& [buffer, info] : buffers_) {
    ALuint id = buffer;
    alDeleteBuffers(1, &id);
  }
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
  // Cleared last, so that nobody can try to open the device while this backend still holds it.
  deviceTaken = false;
}

AudioBackend::BufferId OpenAlBackend::Upload(const AudioClip& clip) {
  // Clears any older error, so the checks below see only what this upload caused.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) {
    LogWarning("The sound device has no room for the clip {}; it plays silently", clip.Name());
    return 0;
  }
  std::span<const std::int16_t> samples = clip.Samples();
  ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  // OpenAL copies the samples during this call, so the buffer does not depend on the clip's memory
  // afterwards.
  alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), clip.SampleRate());
  if (alGetError() != AL_NO_ERROR) {
    LogWarning("The sound device refused the clip {}; it plays silently", clip.Name());
    // The buffer name already exists at this point and is not yet in buffers_, so it must be
    // deleted here or it would leak.
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  buffers_[buffer] = BufferInfo{static_cast<ALint>(clip.FrameCount()), clip.SampleRate()};
  return buffer;
}

// Stop the sources that play the buffer first, since OpenAL does not delete a buffer still
// attached to a source.
void OpenAlBackend::Release(BufferId buffer) {
  if (buffer == 0) return;
  ALuint id = buffer;
  alDeleteBuffers(1, &id);
  buffers_.erase(buffer);
  Check("releasing a buffer");
}

AudioBackend::SourceId OpenAlBackend::Start(const SourceStart& start) {
  if (start.buffer == 0) return 0;
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    // The flag is never reset, so this is logged once in the backend's life, however many voices
    // go without a source.
    if (!warnedNoSource_) LogWarning("The sound device ran out of voices; the extra ones play silently");
    warnedNoSource_ = true;
    return 0;
  }
  // Flat sound: every source sits on the listener, with no distance fall-off.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.f, 0.f, 0.f);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0.f);
  alSourcef(source, AL_MAX_GAIN, kSourceMaxGain);
  // The buffer must be attached before the sample offset is set, because the offset is a place
  // within the attached buffer.
  alSourcei(source, AL_BUFFER, static_cast<ALint>(start.buffer));
  alSourcef(source, AL_GAIN, start.gain);
  alSourcef(source, AL_PITCH, start.pitch);
  alSourcei(source, AL_LOOPING, start.loop ? AL_TRUE : AL_FALSE);
  alSourcei(source, AL_SAMPLE_OFFSET, SampleOffset(start.buffer, start.offsetSeconds));
  // A voice started on hold stays in the initial state, not the paused one; Resume accepts both
  // for this reason.
  if (!start.paused) alSourcePlay(source);
  sources_[source] = start.buffer;
  Check("starting a source");
  return source;
}

void OpenAlBackend::Stop(SourceId source) {
  if (source == 0) return;
  ALuint id = source;
  alSourceStop(id);
  alDeleteSources(1, &id);
  sources_.erase(source);
  Check("stopping a source");
}

void OpenAlBackend::Pause(SourceId source) {
  if (source == 0) return;
  alSourcePause(source);
  Check("pausing a source");
}

void OpenAlBackend::Resume(SourceId source) {
  if (source == 0) return;
  // If the query fails, the state keeps this value and Resume plays nothing.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  // A source that has played out its buffer stays quiet; the voice's own clock ends it.
  if (state == AL_PAUSED || state == AL_INITIAL) alSourcePlay(source);
  Check("resuming a source");
}

void OpenAlBackend::Seek(SourceId source, double seconds, bool paused) {
  auto found = sources_.find(source);
  // This covers id 0 as well, since Start never records it.
  if (found == sources_.end()) return;
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  // A source that has played to its end goes back to its first state, so the new place holds until it plays.
  if (state == AL_STOPPED) alSourceRewind(source);
  alSourcei(source, AL_SAMPLE_OFFSET, SampleOffset(found->second, seconds));
  // Only a source that had ended needs a new start. One that is playing carries on from the new
  // place, and a held one waits for Resume, which also plays the initial state that the rewind
  // leaves.
  if (state == AL_STOPPED && !paused) alSourcePlay(source);
  Check("seeking a source");
}

void OpenAlBackend::SetGain(SourceId source, float gain) {
  if (source == 0) return;
  alSourcef(source, AL_GAIN, gain);
  Check("setting a gain");
}

void OpenAlBackend::SetPitch(SourceId source, float pitch) {
  if (source == 0) return;
  alSourcef(source, AL_PITCH, pitch);
  Check("setting a pitch");
}

void OpenAlBackend::SetLooping(SourceId source, bool loop) {
  if (source == 0) return;
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  Check("setting looping");
}

// Gives the frame at a time, held within the buffer: 0.5 seconds at 44100 Hz is frame 22050, but
// in a clip of 1000 frames it becomes 999. Negative times give 0, as does an unknown or empty
// buffer.
ALint OpenAlBackend::SampleOffset(BufferId buffer, double seconds) const {
  auto found = buffers_.find(buffer);
  if (found == buffers_.end() || found->second.frames <= 0) return 0;
  double frame = std::floor(seconds * found->second.sampleRate);
  // The last frame, not the frame count, is the upper bound, because OpenAL rejects an offset
  // outside the buffer.
  double last = static_cast<double>(found->second.frames - 1);
  return static_cast<ALint>(std::clamp(frame, 0.0, last));
}

// OpenAL holds the first error until it is read, so the one logged may come from any call since
// the last read. Reading it also clears it for the next operation.
void OpenAlBackend::Check(const char* operation) {
  ALenum error = alGetError();
  if (error != AL_NO_ERROR) LogError("The sound device failed {}: error {:#x}", operation, error);
}

}  // namespace

std::unique_ptr<AudioBackend> OpenDeviceBackend() {
  // Reads and sets the flag in one step, so two callers cannot both find the device free. The one
  // that loses leaves the flag alone, while the failures below must clear it again.
  if (deviceTaken.exchange(true)) return nullptr;
  ALCdevice* device = alcOpenDevice(nullptr);
  if (device == nullptr) {
    deviceTaken = false;
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    // The context may exist without having become current; it must then be destroyed before its
    // device is closed.
    if (context != nullptr) alcDestroyContext(context);
    alcCloseDevice(device);
    deviceTaken = false;
    return nullptr;
  }
  // From here on the backend's destructor releases the context, the device and the flag.
  return std::make_unique<OpenAlBackend>(device, context);
}

}  // namespace engine
