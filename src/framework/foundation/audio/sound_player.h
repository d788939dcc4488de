#pragma once

#include <optional>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/surfaces/sound_controller.h"
#include "framework/foundation/audio/sound_data.h"

namespace orvix {

// A sound effect. A player does not start again while its previous sound plays; in single-channel mode it also
// stays silent while any single-channel player started the same sound less than skipDuration of game time ago.
class SoundPlayer : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<SoundPlayer>& type);

  void Play();
  void Stop();
  engine::SoundController Play(const std::optional<SoundData>& sound) const;

  // The key that single-channel players share for this sound (Id names the object itself): worked out once from the
  // database and sound names, or the clip's name; -1 for a sound of another kind.
  int GetId();

  static bool CheckSingleChannel(int key);
  static void UpdateSingleChannel(int key, bool playing);
  // Frees this player's key after skipDuration of game time, whatever becomes of the player meanwhile.
  engine::Routine IUpdateChannel(float skipDuration);
  // The sound has stopped: the player may start again.
  void OnStop();

  void Start() override;
  void OnEnable() override;

  bool singleChannel = false;
  float skipDuration = 0.1f;
  // Real seconds before the automatic start.
  float delayOnStart = 0;
  bool playOnStart = false;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  float spatialBlend = 0;
  std::optional<SoundData> soundData;
  bool initialized = false;
  engine::SoundController soundController;

 private:
  void PlayWhenAsked();
  void StartSound();

  int _id = -1;
};

}  // namespace orvix
