/*
 * Shows an on/off state through an image's colour, an image's sprite or a label's text. Each SetOn
 * stores the state first, then looks up its component on first use and writes the chosen value to
 * it. Without that component only the state changes.
 */
#include "framework/ui/controls/switchers/ui_switch_targets.h"

namespace orvix {

void UISwitchColorTarget::Reflect(engine::TypeInfo<UISwitchColorTarget>& type) {
  type.Base<UISwitchTarget>().Field("on", &UISwitchColorTarget::on).Field("off", &UISwitchColorTarget::off);
}

engine::Image* UISwitchColorTarget::FindImage() {
  // The flag records that the search was made, not that it succeeded: an image added after a
  // failed first search is not picked up.
  if (!imageLooked_) {
    _image = GetComponent<engine::Image>();
    imageLooked_ = true;
  }
  return _image.Get();
}

void UISwitchColorTarget::SetOn(bool value) {
  _on = value;
  if (engine::Image* image = FindImage()) image->color = value ? on : off;
}

void UISwitchImageTarget::Reflect(engine::TypeInfo<UISwitchImageTarget>& type) {
  type.Base<UISwitchTarget>().Field("on", &UISwitchImageTarget::on).Field("off", &UISwitchImageTarget::off);
}

engine::Image* UISwitchImageTarget::FindImage() {
  if (!imageLooked_) {
    _image = GetComponent<engine::Image>();
    imageLooked_ = true;
  }
  return _image.Get();
}

void UISwitchImageTarget::SetOn(bool value) {
  _on = value;
  if (engine::Image* image = FindImage()) image->SetSprite(value ? on.name : off.name);
}

void UISwitchTextTarget::Reflect(engine::TypeInfo<UISwitchTextTarget>& type) {
  type.Base<UISwitchTarget>().Field("on", &UISwitchTextTarget::on).Field("off", &UISwitchTextTarget::off);
}

void UISwitchTextTarget::FindLabel() {
  if (labelLooked_) return;
  // Set before the search, so a missing label is not searched for again either.
  labelLooked_ = true;
  _target = GetComponent<engine::Text>();
  // Localisation matters only when there is a text, so without one _targetLoc stays empty.
  if (_target) _targetLoc = GetComponent<engine::LocalizedText>();
}

void UISwitchTextTarget::SetOn(bool value) {
  _on = value;
  FindLabel();
  engine::Text* label = _target.Get();
  if (!label) return;
  const std::string& chosen = value ? on : off;
  // A localised label gets the chosen string as its term; setting plain text is left to labels
  // without that component.
  if (engine::LocalizedText* localized = _targetLoc.Get()) {
    localized->SetTerm(chosen);
  } else {
    label->SetText(chosen);
  }
}

}  // namespace orvix
