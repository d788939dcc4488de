/*
 * Keeps one process-wide record of the playing track and the sound last faded out, and lets every
 * MusicPlayer act on it. Start and OnEnable lead through PlayWhenAsked, at once or after a delay,
 * to Play, which compares the player's track with the record and calls SwitchTo only when they
 * differ. SwitchTo and Stop are the places that change the record, and both hand the old sound to
 * FadeOut or stop it outright.
 */
#include "framework/foundation/audio/music_player.h"

#include "engine/core/process_reset.h"
#include "engine/tween/value_tweens.h"

namespace orvix {
namespace {

struct CurrentTrack {
  std::optional<SoundData> playingMusicData;
  engine::SoundController playingMusicController;
  engine::SoundController fadingOutMusicController;
};

CurrentTrack& Current() {
  static engine::ProcessState<CurrentTrack> track;
  return track.Get();
}

// A track that has played out is no longer current, so a player of a track without a loop can start it again.
bool IsCurrent(const std::optional<SoundData>& sound) {
  const CurrentTrack& current = Current();
  if (!current.playingMusicData || !current.playingMusicController || !sound) return false;
  return current.playingMusicData->SameSound(*sound);
}

}  // namespace

void MusicPlayer::Reflect(engine::TypeInfo<MusicPlayer>& type) {
  type.Base<engine::Component>()
      .Field("playWithFading", &MusicPlayer::playWithFading)
      .Field("fadingDuration", &MusicPlayer::fadingDuration)
      .Field("delayOnStart", &MusicPlayer::delayOnStart)
      .Field("playOnStart", &MusicPlayer::playOnStart)
      .Field("loop", &MusicPlayer::loop)
      .Field("volume", &MusicPlayer::volume)
      .Field("pitch", &MusicPlayer::pitch)
      .Field("spatialBlend", &MusicPlayer::spatialBlend)
      .Field("musicData", &MusicPlayer::musicData)
      .Method("Play", static_cast<void (MusicPlayer::*)()>(&MusicPlayer::Play))
      .Method("Stop", &MusicPlayer::Stop);
}

const std::optional<SoundData>& MusicPlayer::PlayingMusicData() { return Current().playingMusicData; }

engine::SoundController MusicPlayer::PlayingMusicController() { return Current().playingMusicController; }

engine::SoundController MusicPlayer::FadingOutMusicController() { return Current().fadingOutMusicController; }

void MusicPlayer::Start() {
  initialized = true;
  PlayWhenAsked();
}

void MusicPlayer::OnEnable() {
  // An enable that comes before Start does nothing here, so the first automatic play is asked for
  // once; later enables ask again.
  if (initialized) PlayWhenAsked();
}

void MusicPlayer::PlayWhenAsked() {
  if (!playOnStart) return;
  if (delayOnStart <= 0) {
    Play();
    return;
  }
  // The delayed call may outlast the player, so it holds a handle and looks the player up again
  // instead of keeping this.
  engine::Handle<MusicPlayer> self(this);
  engine::tween::DelayedCall(delayOnStart, [self] {
    if (MusicPlayer* player = self.Get()) player->Play();
  }).InRealTime();
}

void MusicPlayer::Play() {
  // A player without musicData is never current, so its Play goes on to SwitchTo, which ends the
  // current track and starts nothing.
  if (IsCurrent(musicData)) return;
  SwitchTo(playWithFading);
}

void MusicPlayer::SwitchTo(bool withFading) {
  CurrentTrack& current = Current();
  if (engine::SoundController old = current.playingMusicController) {
    if (withFading) {
      current.fadingOutMusicController = old;
      FadeOut(old, fadingDuration);
    } else {
      old.Stop();
    }
  }
  engine::SoundController started = Play(musicData);
  // A track that did not start is not current, so asking for it again tries again.
  current.playingMusicData = started ? musicData : std::nullopt;
  current.playingMusicController = started;
  // The target is the volume the sound started with, not the volume field, because database sounds
  // bring their own. It is read before FadeIn sets it to 0: a sound started at 0.8 climbs from 0
  // back to 0.8.
  if (started && withFading) FadeIn(started, started.Volume(), fadingDuration);
}

void MusicPlayer::Stop(bool withFading) {
  CurrentTrack& current = Current();
  engine::SoundController playing = current.playingMusicController;
  if (!playing) return;
  if (withFading) {
    current.fadingOutMusicController = playing;
    FadeOut(playing, fadingDuration);
  } else {
    playing.Stop();
  }
  // The record is cleared at once, even while the sound is still fading, so the same track can be
  // started again during its own fade-out.
  current.playingMusicData.reset();
  current.playingMusicController = {};
}

engine::SoundController MusicPlayer::Play(const std::optional<SoundData>& sound) const {
  if (!sound) return {};
  return PlaySoundData(*sound, {.volume = volume, .pitch = pitch, .loop = loop, .spatialBlend = spatialBlend});
}

void MusicPlayer::FadeIn(const engine::SoundController& controller, float endValue, float duration) {
  controller.SetVolume(0);
  engine::tween::Float([controller](float value) { controller.SetVolume(value); }, 0, endValue, duration)
      .SetEase(engine::Ease::Linear);
}

void MusicPlayer::FadeOut(const engine::SoundController& controller, float duration) {
  // The fade begins at the volume of this moment, say 0.6, so there is no jump. The callbacks hold
  // their own copy of the controller, as the caller's may be reassigned meanwhile.
  engine::tween::Float([controller](float value) { controller.SetVolume(value); }, controller.Volume(), 0, duration)
      .SetEase(engine::Ease::Linear)
      .OnComplete([controller] { controller.Stop(); });
}

}  // namespace orvix
