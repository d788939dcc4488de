/*
 * Ties one language to a button: a tap applies its code as the player's language, and Update
 * compares that code with the player's current one to set the switcher and the tick. Selection is
 * a separate state, set through SetSelected and not changed by a tap here.
 */
#include "game/meta/settings/language_button.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "framework/player/profile/user_data.h"
#include "framework/ui/language/player_language.h"

namespace game {

void LanguageButton::Reflect(engine::TypeInfo<LanguageButton>& type) {
  type.Base<engine::Component>()
      .Field("Tick", &LanguageButton::Tick)
      .Field("button", &LanguageButton::button)
      .Field("nameText", &LanguageButton::nameText)
      .Field("progressMeter", &LanguageButton::progressMeter)
      .Field("switcher", &LanguageButton::switcher)
      .Property("Selected", &LanguageButton::Selected, &LanguageButton::SetSelected)
      .Property("Language", &LanguageButton::GetLanguage, &LanguageButton::SetLanguage)
      .Method("OnClick", &LanguageButton::OnClick)
      .Method("InvokeClick", &LanguageButton::InvokeClick);
}

void LanguageButton::Start() {
  if (button) button->onClick.Add([this] { OnClick(); }, this);
}

void LanguageButton::SetData(orvix::Language language) {
  _lang = std::move(language);
  if (engine::LocalizedText* name = NameLoc()) name->SetTerm(_lang.text);
}

void LanguageButton::OnClick() {
  // Runs first, so the listener is called before the tapped language is applied.
  if (onClick) onClick(*this);
  orvix::ApplyPlayerLanguage(_lang.code);
}

void LanguageButton::Update() {
  // An empty code never counts as current, so a button without data shows no tick even if the
  // player's language is empty as well.
  bool current = !_lang.code.empty() && orvix::UserData::Language() == _lang.code;
  if (switcher) switcher->SetOn(current);
  if (Tick) Tick->SetActive(current);
}

void LanguageButton::SetSelected(bool value) {
  selected = value;
  // A selected button takes no taps until it is deselected.
  if (button) button->interactable = !value;
  if (switcher) switcher->SetOn(value);
  if (progressMeter) progressMeter->SetPercent(value ? 1.f : 0.f);
  OnSelectionChanged(value);
}

engine::LocalizedText* LanguageButton::NameLoc() {
  // Looked up on first need and kept; while nothing is found, each call searches again.
  if (!nameLoc_ && nameText) nameLoc_ = nameText->Owner().GetComponentInChildren<engine::LocalizedText>(true);
  return nameLoc_.Get();
}

}  // namespace game
