/*
 * Plays sound effects behind two guards. A player's own soundController blocks a second start
 * until the stop callback empties it, and in single-channel mode a process-wide table of keys also
 * blocks other players of the same sound. Play checks both, starts the sound, then takes the key
 * and launches a timed routine that frees it. The key therefore follows skipDuration and not the
 * length of the sound.
 */
#include "framework/foundation/audio/sound_player.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/core/process_reset.h"
#include "engine/core/wait.h"
#include "engine/tween/value_tweens.h"

namespace orvix {
namespace {

using Channels = std::unordered_map<int, bool>;

Channels& PlayingChannels() {
  static engine::ProcessState<Channels> channels;
  return channels.Get();
}

std::uint32_t HashOf(const std::string& text) { return static_cast<std::uint32_t>(std::hash<std::string>{}(text)); }

// Unhosted, so that a player switched off or destroyed meanwhile cannot keep the key taken for good.
engine::Routine FreeChannelAfter(int key, float seconds) {
  co_await engine::Seconds(seconds);
  SoundPlayer::UpdateSingleChannel(key, false);
}

}  // namespace

void SoundPlayer::Reflect(engine::TypeInfo<SoundPlayer>& type) {
  type.Base<engine::Component>()
      .Field("singleChannel", &SoundPlayer::singleChannel)
      .Field("skipDuration", &SoundPlayer::skipDuration)
      .Field("delayOnStart", &SoundPlayer::delayOnStart)
      .Field("playOnStart", &SoundPlayer::playOnStart)
      .Field("loop", &SoundPlayer::loop)
      .Field("volume", &SoundPlayer::volume)
      .Field("pitch", &SoundPlayer::pitch)
      .Field("spatialBlend", &SoundPlayer::spatialBlend)
      .Field("soundData", &SoundPlayer::soundData)
      .Method("Play", static_cast<void (SoundPlayer::*)()>(&SoundPlayer::Play))
      .Method("Stop", &SoundPlayer::Stop);
}

void SoundPlayer::Start() {
  initialized = true;
  PlayWhenAsked();
}

void SoundPlayer::OnEnable() {
  // Until Start has run, enabling does nothing, so the first automatic play comes from Start
  // alone.
  if (initialized) PlayWhenAsked();
}

void SoundPlayer::PlayWhenAsked() {
  if (!playOnStart) return;
  if (delayOnStart <= 0) {
    Play();
    return;
  }
  engine::Handle<SoundPlayer> self(this);
  engine::tween::DelayedCall(delayOnStart, [self] {
    if (SoundPlayer* player = self.Get()) player->Play();
  }).InRealTime();
}

int SoundPlayer::GetId() {
  // Here -1 means not worked out yet. A player without soundData returns it without settling on a
  // key, so data assigned later still gets one.
  if (_id != -1 || !soundData) return _id;
  switch (soundData->sourceType) {
    case SoundSourceType::Database:
      // The hashes are added as unsigned numbers, where overflow wraps by definition: 0xFFFFFFFF +
      // 2 gives 1. The same sum in int would be undefined.
      _id = static_cast<int>(HashOf(soundData->databaseName) + HashOf(soundData->soundName));
      break;
    case SoundSourceType::Clip:
      _id = static_cast<int>(HashOf(soundData->clip ? soundData->clip->Name() : std::string()));
      break;
    default: break;
  }
  return _id;
}

bool SoundPlayer::CheckSingleChannel(int key) {
  const Channels& channels = PlayingChannels();
  auto found = channels.find(key);
  // A key that was never used counts as free, and find avoids adding an entry just by asking.
  return found != channels.end() && found->second;
}

void SoundPlayer::UpdateSingleChannel(int key, bool playing) { PlayingChannels()[key] = playing; }

engine::Routine SoundPlayer::IUpdateChannel(float skipDuration) { return FreeChannelAfter(GetId(), skipDuration); }

void SoundPlayer::Play() {
  if (soundController) return;
  if (!singleChannel) {
    StartSound();
    return;
  }
  if (CheckSingleChannel(GetId())) return;
  StartSound();
  // The key is taken only after a sound really started, so a failed start does not silence other
  // players. With skipDuration 0.1, a start at 0 blocks one at 0.05 but not one at 0.2.
  if (!soundController) return;
  UpdateSingleChannel(GetId(), true);
  IUpdateChannel(skipDuration);
}

void SoundPlayer::StartSound() {
  soundController = Play(soundData);
  if (!soundController) return;
  engine::Handle<SoundPlayer> self(this);
  // The callback empties soundController so that Play works again. It goes through a handle
  // because the sound may outlast the player.
  soundController.SetOnStop([self] {
    if (SoundPlayer* player = self.Get()) player->OnStop();
  });
}

void SoundPlayer::Stop() {
  // The controller is not cleared here; that is left to the stop callback. A shared key stays
  // taken until its timer ends.
  if (soundController) soundController.Stop();
}

void SoundPlayer::OnStop() { soundController = {}; }

engine::SoundController SoundPlayer::Play(const std::optional<SoundData>& sound) const {
  if (!sound) return {};
  return PlaySoundData(*sound, {.volume = volume, .pitch = pitch, .loop = loop, .spatialBlend = spatialBlend});
}

}  // namespace orvix
