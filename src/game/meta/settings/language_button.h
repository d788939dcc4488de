/*
 * Declares a list entry for one language that can be tapped, selected and extended: derived
 * classes can override OnClick or OnSelectionChanged, while an owner can listen through onClick.
 */
#pragma once

#include <functional>

#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "framework/startup/global_config.h"
#include "framework/ui/controls/switchers/ui_switcher.h"
#include "framework/ui/lists/base_ui_data.h"
#include "framework/ui/progress/ui_progress_bar.h"

namespace game {

// One language to tap: the tap makes it the player's language at once, and the tick follows the player's language
// whichever way it changes.
class LanguageButton : public orvix::BaseUIData<orvix::Language> {
 public:
  static void Reflect(engine::TypeInfo<LanguageButton>& type);

  void SetData(orvix::Language language) override;
  virtual void OnClick();
  // Goes through the virtual OnClick, so a derived button's override runs as on a real tap.
  void InvokeClick() { OnClick(); }

  bool Selected() const { return selected; }
  void SetSelected(bool value);
  const orvix::Language& GetLanguage() const { return _lang; }
  // Replaces the language without touching the shown name; SetData does both.
  void SetLanguage(orvix::Language language) { _lang = std::move(language); }

  void Start() override;
  void Update() override;

  engine::Handle<engine::SceneObject> Tick;
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Text> nameText;
  engine::Handle<orvix::UIProgressBar> progressMeter;
  engine::Handle<orvix::UISwitcher> switcher;
  std::function<void(LanguageButton&)> onClick;

 protected:
  // Called at the end of SetSelected, after the controls are set, and also when the value has not
  // changed.
  virtual void OnSelectionChanged(bool) {}

 private:
  engine::LocalizedText* NameLoc();

  bool selected = false;
  orvix::Language _lang;
  engine::Handle<engine::LocalizedText> nameLoc_;
};

}  // namespace game
