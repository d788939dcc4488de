/*
 * Takes the place of a sound device by doing nothing: uploads and starts give id 0, which the
 * device backend also uses for no sound, and the other calls ignore their arguments.
 */
#include "engine/audio/audio_backend.h"

namespace engine {

namespace {

class SilentBackend final : public AudioBackend {
 public:
  bool HasDevice() const override { return false; }
  BufferId Upload(const AudioClip&) override { return 0; }
  void Release(BufferId) override {}
  SourceId Start(const SourceStart&) override { return 0; }
  void Stop(SourceId) override {}
  void Pause(SourceId) override {}
  void Resume(SourceId) override {}
  void Seek(SourceId, double, bool) override {}
  void SetGain(SourceId, float) override {}
  void SetPitch(SourceId, float) override {}
  void SetLooping(SourceId, bool) override {}
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentBackend() { return std::make_unique<SilentBackend>(); }

}  // namespace engine
