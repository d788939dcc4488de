#include "framework/ui/progress/ui_language_button.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/scene_object.h"

namespace orvix {

void UILanguageButton::Reflect(engine::TypeInfo<UILanguageButton>& type) {
  type.Base<engine::Component>()
      .Field("button", &UILanguageButton::button)
      .Field("nameText", &UILanguageButton::nameText)
      .Field("highlightNode", &UILanguageButton::highlightNode)
      .Property("Selected", &UILanguageButton::Selected, &UILanguageButton::SetSelected);
}

void UILanguageButton::Start() {
  if (button) {
    button->onClick.Add(
        [this] {
          if (onClick) onClick(*this);
        },
        this);
  }
  ShowHighlight();
}

void UILanguageButton::SetData(orvix::Language language) {
  language_ = std::move(language);
  NameTerm().SetTerm(language_.text);
}

void UILanguageButton::SetSelected(bool selected) {
  selected_ = selected;
  ShowHighlight();
}

void UILanguageButton::ShowHighlight() {
  if (highlightNode) highlightNode->SetActive(selected_);
}

engine::LocalizedText& UILanguageButton::NameTerm() {
  if (!nameTerm_) {
    // The label is required: a list entry without one is a broken template.
    if (!nameText) throw std::logic_error(Owner().Path() + " has no name label");
    nameTerm_ = nameText->Owner().GetComponentInChildren<engine::LocalizedText>(true);
    if (!nameTerm_) throw std::logic_error(Owner().Path() + " has no localised name label");
  }
  return *nameTerm_;
}

}  // namespace orvix
