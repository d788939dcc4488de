#pragma once

#include "engine/canvas/scroll_view.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/startup/global_config.h"
#include "framework/ui/lists/ui_list_container.h"
#include "framework/ui/progress/ui_language_button.h"

namespace orvix {

// The offered languages as a list to pick from; the pick becomes the player's language only when confirmed. The
// language that was current when the list started is marked and moved to the top.
class LanguageScroller : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<LanguageScroller>& type);

  void Start() override;
  // Applies the picked language when it is not the one the list started with.
  virtual void Confirm();
  // Marks the entry as the pick in place of the previous one.
  void OnLanguageSelected(UILanguageButton& button);

  UILanguageButton* SelectedButton() const { return selectedButton.Get(); }
  UILanguageButton* NewLanguageButton() const { return newLanguageButton.Get(); }
  const std::vector<engine::Handle<UILanguageButton>>& Buttons() const { return listContainer.UIList(); }

  engine::Handle<engine::ScrollView> scrollRect;
  engine::Handle<engine::SceneObject> container;

 protected:
  virtual bool MovesCurrentToTop() const { return true; }
  // The picked language, or null when nothing was picked or the pick is the starting language.
  const Language* PendingLanguage() const;
  // The pick becomes the language the list compares with.
  void KeepPickAsSelected() { selectedButton = newLanguageButton; }

 private:
  UIListContainer<Language, UILanguageButton> listContainer;
  engine::Handle<UILanguageButton> newLanguageButton;
  engine::Handle<UILanguageButton> selectedButton;
};

}  // namespace orvix
