#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/surfaces/progress_bar.h"
#include "framework/ui/controls/switchers/ui_switcher.h"

namespace orvix {

// A button that flips one of the player's saved switches and shows it: the indicator full or empty, the
// switcher on or off. The state lives only in the player's data, so the toggle shows it at start and after its
// own clicks.
class UIBaseToggle : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIBaseToggle>& type);

  virtual bool Value() const = 0;
  virtual void SetValue(bool value) = 0;
  // After the switch was written, with its new state.
  virtual void OnStateChanged(bool value) = 0;

  void OnCreate() override;
  void Start() override;
  virtual void OnClicked();
  virtual void UpdateUI();

  engine::Handle<engine::ProgressBar> progressIndicator;
  engine::Handle<UISwitcher> switcher;

 private:
  engine::Handle<engine::Button> _button;
};

}  // namespace orvix
