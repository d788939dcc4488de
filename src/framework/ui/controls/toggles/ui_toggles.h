#pragma once

#include "engine/core/reflection.h"
#include "framework/ui/controls/toggles/ui_base_toggle.h"

namespace orvix {

// The player's vibration switch.
class UIHapticToggle : public UIBaseToggle {
 public:
  static void Reflect(engine::TypeInfo<UIHapticToggle>& type);

  bool Value() const override;
  void SetValue(bool value) override;
  void OnStateChanged(bool) override {}
};

// The player's music switch; the music fades out or in with it.
class UIMusicToggle : public UIBaseToggle {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  static void Reflect(engine::TypeInfo<UIMusicToggle>& type);

  bool Value() const override;
  void SetValue(bool value) override;
  void OnStateChanged(bool value) override;
};

// The player's sound-effects switch; the effects fade out or in with it.
class UISoundToggle : public UIBaseToggle {
 public:
  static void Reflect(engine::TypeInfo<UISoundToggle>& type);

  bool Value() const override;
  void SetValue(bool value) override;
  void OnStateChanged(bool value) override;
};

}  // namespace orvix
