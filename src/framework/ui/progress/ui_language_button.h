#pragma once

#include <functional>

#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "framework/startup/global_config.h"
#include "framework/ui/lists/base_ui_data.h"

namespace orvix {

// One entry of the language list: the language's name, a highlight while it is the chosen one, and a tap that
// tells the list which entry it was.
class UILanguageButton : public BaseUIData<orvix::Language> {
 public:
  static void Reflect(engine::TypeInfo<UILanguageButton>& type);

  void SetData(orvix::Language language) override;
  const orvix::Language& GetLanguage() const { return language_; }
  bool Selected() const { return selected_; }
  void SetSelected(bool selected);

  void Start() override;

  engine::Handle<engine::Button> button;
  // Carries a localisation component on it or below it.
  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::SceneObject> highlightNode;
  std::function<void(UILanguageButton&)> onClick;

 private:
  engine::LocalizedText& NameTerm();
  void ShowHighlight();

  orvix::Language language_;
  bool selected_ = false;
  engine::Handle<engine::LocalizedText> nameTerm_;
};

}  // namespace orvix
