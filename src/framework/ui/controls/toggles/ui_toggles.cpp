/*
 * Ties the base toggle's read and write to the player's haptic, music and effects settings. For
 * the two audio switches, the base calls OnStateChanged after the write, and that fades the
 * matching mixer volume.
 */
#include "framework/ui/controls/toggles/ui_toggles.h"

#include <string>

#include "framework/player/profile/user_data.h"
#include "framework/startup/mixer/mixer_fader.h"

namespace orvix {
namespace {

// On fades towards unmuted, off towards muted; music and effects share the same fade length.
void FadeVolume(const std::string& volume, bool on) {
  if (on) {
    MixerFader::ToUnmute(volume, UIMusicToggle::kFadeSeconds);
  } else {
    MixerFader::ToMute(volume, UIMusicToggle::kFadeSeconds);
  }
}

}  // namespace

void UIHapticToggle::Reflect(engine::TypeInfo<UIHapticToggle>& type) { type.Base<UIBaseToggle>(); }

bool UIHapticToggle::Value() const { return UserData::HapticOn(); }

void UIHapticToggle::SetValue(bool value) { UserData::SetHapticOn(value); }

void UIMusicToggle::Reflect(engine::TypeInfo<UIMusicToggle>& type) { type.Base<UIBaseToggle>(); }

bool UIMusicToggle::Value() const { return UserData::MusicOn(); }

void UIMusicToggle::SetValue(bool value) { UserData::SetMusicOn(value); }

// The mixer parameter selects which volume fades, so music leaves the effects alone.
void UIMusicToggle::OnStateChanged(bool value) { FadeVolume(MixerFader::MusicParam(), value); }

void UISoundToggle::Reflect(engine::TypeInfo<UISoundToggle>& type) { type.Base<UIBaseToggle>(); }

bool UISoundToggle::Value() const { return UserData::SfxOn(); }

void UISoundToggle::SetValue(bool value) { UserData::SetSfxOn(value); }

void UISoundToggle::OnStateChanged(bool value) { FadeVolume(MixerFader::SfxParam(), value); }

}  // namespace orvix
