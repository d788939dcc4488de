/*
 * Builds buttons for the configured languages, marks the current one and tracks the pick until it
 * is confirmed. Start points both handles at the current language's button, a click moves only
 * newLanguageButton, and Confirm applies a language only when the two differ.
 */
#include "framework/ui/language/language_scroller.h"

#include "framework/player/profile/user_data.h"
#include "framework/ui/language/player_language.h"

namespace orvix {

void LanguageScroller::Reflect(engine::TypeInfo<LanguageScroller>& type) {
  type.Base<engine::Component>()
      .Field("scrollRect", &LanguageScroller::scrollRect)
      .Field("container", &LanguageScroller::container)
      .Method("Confirm", &LanguageScroller::Confirm);
}

void LanguageScroller::Start() {
  GlobalConfig* config = GlobalConfig::Ins();
  std::vector<Language> languages = config ? config->languages : std::vector<Language>{};
  // The vector is a local that ends with Start, so it is handed over by move.
  listContainer.SetList(container.Get(), std::move(languages), [this](UILanguageButton& button) {
    button.onClick = [this](UILanguageButton& b) { OnLanguageSelected(b); };
  });
  std::string current = UserData::Language();
  // The first button with a matching code ends the search. With no match both handles stay empty,
  // and whichever button is picked later counts as a change.
  for (const engine::Handle<UILanguageButton>& button : listContainer.UIList()) {
    if (!button || button->GetLanguage().code != current) continue;
    selectedButton = button;
    newLanguageButton = button;
    button->SetSelected(true);
    if (MovesCurrentToTop()) button->Owner().SetSiblingIndex(0);
    break;
  }
}

void LanguageScroller::OnLanguageSelected(UILanguageButton& button) {
  // The old mark is cleared before the new one is set, so clicking the button already picked
  // leaves it marked.
  if (newLanguageButton) newLanguageButton->SetSelected(false);
  newLanguageButton = engine::Handle<UILanguageButton>(button);
  button.SetSelected(true);
}

const Language* LanguageScroller::PendingLanguage() const {
  if (!newLanguageButton || newLanguageButton.Get() == selectedButton.Get()) return nullptr;
  return &newLanguageButton->GetLanguage();
}

void LanguageScroller::Confirm() {
  if (const Language* language = PendingLanguage()) ApplyPlayerLanguage(language->code);
}

}  // namespace orvix
