#pragma once

#include <string>
#include <string_view>

namespace orvix {

// Mutes and unmutes exposed volumes of the app's mixer with a fade, and sets or reads them at once. Volumes are
// decibels: 0 is full volume, -80 silence. A new fade of a volume takes over from wherever the previous one had
// got to.
class MixerFader {
 public:
  static constexpr float kMuted = -80;
  static constexpr float kFull = 0;

  // The volume names the app's settings use.
  static std::string MusicParam();
  static std::string SfxParam();
  static std::string IngameSfxParam();

  // Over seconds of game time.
  static void ToMute(std::string_view volumeParam, float duration);
  static void ToUnmute(std::string_view volumeParam, float duration);
  // At once, leaving a running fade to carry on.
  static void SetVolume(std::string_view volumeParam, float volume);
  // 0 for a volume the mixer does not expose.
  static float GetVolume(std::string_view volumeParam);

 private:
  static void FadeTo(std::string_view volumeParam, float volume, float duration);
};

}  // namespace orvix
