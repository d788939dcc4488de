#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

// Edits the profile popup's name: the rename button opens the input, and every edit that changed the text is
// checked when it ends. A refused text gives a message and the input returns to the last accepted name; an
// accepted one waits for the popup's confirmation to be stored.
class UIRenameButton : public engine::Component {
 public:
  static constexpr const char* LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
  static constexpr const char* kForbiddenTerm = "TXT_NAME_NOT_ALLOWED";
  static constexpr const char* kRuleTerm = "TXT_NAME_RULE";

  static void Reflect(engine::TypeInfo<UIRenameButton>& type);

  void OnEnable() override;
  void OnDisable() override;

  void OnRenameButtonClick();
  void DeSelectInput(std::string name);
  void ConfirmHandler();
  // Checks the input's text when it differs from the last accepted name; false when it was refused.
  bool CheckChangedName();
  const std::string& PreName() const { return preName; }

  engine::Handle<engine::Button> renameButton;
  engine::Handle<engine::SceneObject> iconRenameRectt;
  engine::Handle<engine::TextField> nameInput;
  engine::Handle<engine::Text> notiName;
  engine::Handle<engine::SceneObject> notiNode;
  engine::Handle<engine::SceneObject> editingNode;
  // The content file of forbidden words, one a line.
  std::string forbiddenNames;
  float animDuration = 0.2f;

 private:
  bool Check();
  void SetEditingLook(bool on);
  void ShowNotice(const std::string& text);

  std::string preName;
  bool isEditing = false;
  // Letting go of the input's focus ends its edit once more, inside this one.
  bool deselecting_ = false;
  int minNameL = 4;
  int maxNameL = 20;
  engine::Tween editingTween_;
  engine::Tween iconTween_;
};

}  // namespace game
