/*
 * Fades the mixer's exposed volumes by name. Mute and unmute both go to FadeTo, which keeps one
 * tween per volume name in a map that outlives the call and moves the volume through SetVolume. A
 * new fade replaces the one running on the same volume, while fades of other volumes go on.
 */
#include "framework/startup/mixer/mixer_fader.h"

#include <map>

#include "engine/audio/audio_system.h"
#include "engine/core/process_reset.h"
#include "engine/runtime/services.h"
#include "engine/tween/value_tweens.h"
#include "framework/startup/global_config.h"

namespace orvix {
namespace {

// The running fade of each volume, by its name.
using Fades = std::map<std::string, engine::Tween, std::less<>>;

Fades& RunningFades() {
  static engine::ProcessState<Fades> fades;
  return fades.Get();
}

// The app has one mixer, whose exposed volumes GlobalConfig names; a missing settings file leaves its defaults.
const GlobalConfig& Config() {
  static const GlobalConfig defaults;
  const GlobalConfig* config = GlobalConfig::Ins();
  return config ? *config : defaults;
}

}  // namespace

std::string MixerFader::MusicParam() { return Config().musicParam; }

std::string MixerFader::SfxParam() { return Config().sfxParam; }

std::string MixerFader::IngameSfxParam() { return Config().ingameSfxParam; }

void MixerFader::ToMute(std::string_view volumeParam, float duration) { FadeTo(volumeParam, kMuted, duration); }

void MixerFader::ToUnmute(std::string_view volumeParam, float duration) { FadeTo(volumeParam, kFull, duration); }

void MixerFader::SetVolume(std::string_view volumeParam, float volume) {
  engine::Audio().GetMixer().SetParameter(volumeParam, volume);
}

float MixerFader::GetVolume(std::string_view volumeParam) {
  // A parameter the mixer has no value for reads as 0, so a fade of it starts from 0.
  return engine::Audio().GetMixer().Parameter(volumeParam).value_or(0.f);
}

void MixerFader::FadeTo(std::string_view volumeParam, float volume, float duration) {
  Fades& fades = RunningFades();
  auto running = fades.find(volumeParam);
  if (running == fades.end()) running = fades.emplace(std::string(volumeParam), engine::Tween()).first;
  // The old tween is killed before the new one starts, or both would write the same volume. The
  // start value is read from the mixer after that, so a mute cut short by an unmute turns back
  // from the level it had reached.
  running->second.Kill();
  // The tween's setter outlives this call, so it keeps its own copy of the name; the view may
  // point to text that is gone by then.
  std::string name(volumeParam);
  running->second =
      engine::tween::Float([name](float value) { SetVolume(name, value); }, GetVolume(volumeParam), volume, duration)
          .SetEase(engine::Ease::Linear);
}

}  // namespace orvix
