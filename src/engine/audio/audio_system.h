#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_database.h"
#include "engine/audio/voice.h"

namespace engine {

class AudioClip;
class VoiceTable;
struct VoiceStart;

enum class AudioOutput {
  Device,  // the default sound device, or silence with one warning when none opens
  Silent,
};

// How a clip plays when it is not a database sound.
struct PlayOptions {
  std::string group = std::string(Mixer::kMasterGroup);
  float volume = 1.f;
  float pitch = 1.f;
  bool loop = false;
  int priority = 0;
};

// The game's sound: the mixer, the named sound databases and the voices. Voices keep their play positions by the
// seconds given to Update, so a game without a sound device times its sounds exactly as one with. Main thread only;
// only one system at a time holds the sound device.
class AudioSystem {
 public:
  using RandomRange = std::function<float(float min, float max)>;

  explicit AudioSystem(AudioOutput output = AudioOutput::Device);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  bool HasDevice() const;

  Mixer& GetMixer() { return mixer_; }
  const Mixer& GetMixer() const { return mixer_; }

  // Replaces a database of the same name.
  void AddDatabase(std::string name, SoundDatabase database);
  const SoundDatabase* FindDatabase(std::string_view name) const;

  // A database sound with its own clip choice, volume, pitch, group and limits. An unknown database, sound or group
  // logs an error once per missing name and gives a dead voice; so does a sound that every playing voice outranks.
  Voice Play(std::string_view database, std::string_view sound);
  Voice Play(std::shared_ptr<const AudioClip> clip, const PlayOptions& options = {});

  // Advances every voice by real seconds (sound ignores the game's time scale), ends those that played out, and
  // then calls their end callbacks.
  void Update(double seconds);

  void StopAll();
  // Holds every voice, also ones started while held, until ResumeAll; a voice paused on its own stays paused.
  void PauseAll();
  void ResumeAll();
  bool IsPausedAll() const;

  int VoiceCount() const;
  // Past this many voices a new one ends the oldest of the lowest priority, as long as that is not above its own.
  void SetMaxVoices(int count);
  int MaxVoices() const;

  // Where clip choices and pitch ranges draw from; by default a generator of fixed seed.
  void SetRandom(RandomRange range);

 private:
  // The clip and pitch of one playing of a database sound.
  VoiceStart DrawStart(const SoundDefinition& sound, int group, std::string key);
  float Draw(float min, float max);
  // Once per missing name, however many sounds use it.
  void ReportMissing(std::string what, std::string_view user);

  Mixer mixer_;
  std::map<std::string, SoundDatabase, std::less<>> databases_;
  RandomRange random_;
  std::mt19937 generator_{1};
  std::set<std::string, std::less<>> reported_;
  std::shared_ptr<VoiceTable> voices_;  // last, so it goes before the mixer it reads
};

}  // namespace engine
