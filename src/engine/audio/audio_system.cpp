/*
 * Turns a request to play into a VoiceStart: the database entry supplies clips, ranges and limits,
 * the mixer supplies the group's index, and the voice table starts the voice. A lookup that fails
 * ends early with a default Voice, which has no table behind it and so counts as dead. Time,
 * pausing, stopping and the overall voice limit pass straight to the voice table. Groups are
 * looked up at play time, so a group must be in the mixer before a sound that uses it is played.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_table.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Ends with a backend on each path, so the voice table need not handle a missing one.
// OpenDeviceBackend also gives null while another backend holds the device, so a second system
// falls back to silence here.
std::unique_ptr<AudioBackend> OpenBackend(AudioOutput output) {
  if (output == AudioOutput::Silent) return MakeSilentBackend();
  if (std::unique_ptr<AudioBackend> device = OpenDeviceBackend()) return device;
  LogWarning("No sound device opened; the game plays without sound");
  return MakeSilentBackend();
}

// Saturates, so a draw at the top of its range, or outside it, still names a clip.
std::size_t PickIndex(float drawn, std::size_t count) {
  // Written as a negation so that a NaN draw lands here too, instead of reaching the cast below,
  // where it would be undefined behaviour.
  if (!(drawn > 0.f)) return 0;
  // With three clips, a draw of 2.7 gives index 2 and a draw of 3.0 gives 2 as well. The count
  // must be at least 1, or the subtraction would wrap around.
  if (drawn >= static_cast<float>(count)) return count - 1;
  return static_cast<std::size_t>(drawn);
}

}  // namespace

AudioSystem::AudioSystem(AudioOutput output) : voices_(std::make_shared<VoiceTable>(OpenBackend(output), mixer_)) {}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::HasDevice() const { return voices_->HasDevice(); }

void AudioSystem::AddDatabase(std::string name, SoundDatabase database) {
  // A replacement is assigned into the existing map entry: pointers from FindDatabase then see the
  // new database, but SoundDefinition pointers into the old one are no longer valid.
  databases_.insert_or_assign(std::move(name), std::move(database));
}

const SoundDatabase* AudioSystem::FindDatabase(std::string_view name) const {
  auto found = databases_.find(name);
  return found != databases_.end() ? &found->second : nullptr;
}

Voice AudioSystem::Play(std::string_view database, std::string_view sound) {
  const SoundDatabase* sounds = FindDatabase(database);
  const SoundDefinition* definition = sounds != nullptr ? sounds->Find(sound) : nullptr;
  // A sound without clips is reported like an unknown one, which also keeps DrawStart from
  // indexing an empty list.
  if (definition == nullptr || definition->clips.empty()) {
    ReportMissing(fmt::format("sound {}/{}", database, sound), "");
    return {};
  }
  std::optional<int> group = mixer_.FindGroup(definition->group);
  if (!group) {
    ReportMissing(fmt::format("mixer group {}", definition->group),
                  fmt::format(" (for the sound {}/{})", database, sound));
    return {};
  }
  // The key holds both names, so sounds called "win" in two databases get separate keys.
  return voices_->Start(DrawStart(*definition, *group, fmt::format("{}/{}", database, sound)));
}

Voice AudioSystem::Play(std::shared_ptr<const AudioClip> clip, const PlayOptions& options) {
  if (!clip) return {};
  std::optional<int> group = mixer_.FindGroup(options.group);
  if (!group) {
    ReportMissing(fmt::format("mixer group {}", options.group), fmt::format(" (for the clip {})", clip->Name()));
    return {};
  }
  // No limitKey or keyLimit is set on this path; the limit per sound belongs to database sounds.
  VoiceStart start;
  start.clip = std::move(clip);
  start.group = *group;
  start.volume = options.volume;
  start.pitch = options.pitch;
  start.loop = options.loop;
  start.priority = options.priority;
  return voices_->Start(std::move(start));
}

VoiceStart AudioSystem::DrawStart(const SoundDefinition& sound, int group, std::string key) {
  VoiceStart start;
  start.clip = sound.clips[PickIndex(Draw(0.f, static_cast<float>(sound.clips.size())), sound.clips.size())];
  start.group = group;
  start.volume = sound.volume;
  // A fixed pitch takes no draw, so it does not shift the random sequence for later sounds. The
  // clip choice takes one even when there is a single clip.
  start.pitch = sound.pitchMin == sound.pitchMax ? sound.pitchMin : Draw(sound.pitchMin, sound.pitchMax);
  start.loop = sound.loop;
  start.priority = sound.priority;
  start.limitKey = std::move(key);
  start.keyLimit = sound.maxVoices;
  return start;
}

void AudioSystem::Update(double seconds) { voices_->Update(seconds); }

void AudioSystem::StopAll() { voices_->StopAll(); }

void AudioSystem::PauseAll() { voices_->PauseAll(); }

void AudioSystem::ResumeAll() { voices_->ResumeAll(); }

bool AudioSystem::IsPausedAll() const { return voices_->IsPausedAll(); }

int AudioSystem::VoiceCount() const { return voices_->Count(); }

void AudioSystem::SetMaxVoices(int count) { voices_->SetMaxVoices(count); }

int AudioSystem::MaxVoices() const { return voices_->MaxVoices(); }

// An empty function brings back the built-in generator, which goes on from where it stood.
void AudioSystem::SetRandom(RandomRange range) { random_ = std::move(range); }

float AudioSystem::Draw(float min, float max) {
  if (random_) return random_(min, max);
  // Dividing by the generator's maximum makes both ends reachable, which is why PickIndex must
  // saturate. A unit of 0.5 in the range 0.95 to 1.05 gives 1.0.
  double unit = static_cast<double>(generator_()) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(min + (max - min) * unit);
}

void AudioSystem::ReportMissing(std::string what, std::string_view user) {
  // Only the missing name is the key, so the log shows just the first user that asked for it.
  if (reported_.contains(what)) return;
  LogError("Cannot play the unknown {}{}", what, user);
  reported_.insert(std::move(what));
}

}  // namespace engine
