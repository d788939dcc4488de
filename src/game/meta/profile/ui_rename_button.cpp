/*
 * Runs the editing of the name input: the rename button gives it the focus, the end of an edit
 * leads through DeSelectInput to Check, and Check asks name_rules for a verdict. Two names are
 * kept apart: the stored one in UserProperty, and preName, the last one accepted here. With "Nova"
 * stored and "Comet" accepted, a typed "ab" is refused as shorter than 4 and the input goes back
 * to "Comet".
 */
#include "game/meta/profile/ui_rename_button.h"

#include "engine/assets/content_files.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/meta/profile/name_rules.h"
#include "game/meta/profile/profile_popup.h"
#include "game/state/user_property.h"

namespace game {

void UIRenameButton::Reflect(engine::TypeInfo<UIRenameButton>& type) {
  type.Base<engine::Component>()
      .Field("renameButton", &UIRenameButton::renameButton)
      .Field("iconRenameRectt", &UIRenameButton::iconRenameRectt)
      .Field("nameInput", &UIRenameButton::nameInput)
      .Field("notiName", &UIRenameButton::notiName)
      .Field("notiNode", &UIRenameButton::notiNode)
      .Field("editingNode", &UIRenameButton::editingNode)
      .Field("forbiddenNames", &UIRenameButton::forbiddenNames)
      .Field("animDuration", &UIRenameButton::animDuration)
      .Method("OnRenameButtonClick", &UIRenameButton::OnRenameButtonClick)
      .Method("DeSelectInput", &UIRenameButton::DeSelectInput)
      .Method("ConfirmHandler", &UIRenameButton::ConfirmHandler);
}

void UIRenameButton::OnEnable() {
  preName = UserProperty::Name();
  if (nameInput) {
    nameInput->SetText(preName);
    nameInput->characterLimit = maxNameL;
    // Added with this as its owner, which is how OnDisable finds and removes it; left in place, it
    // would be joined by another listener at the next enabling.
    nameInput->onEndEdit.Add([this](std::string text) { DeSelectInput(std::move(text)); }, this);
  }
  if (editingNode) editingNode->SetLocalScale({0, 0, 0});
  if (notiNode) notiNode->SetActive(false);
  if (renameButton) renameButton->onClick.Add([this] { OnRenameButtonClick(); }, this);
}

void UIRenameButton::OnDisable() {
  if (nameInput) nameInput->onEndEdit.RemoveOwner(static_cast<const engine::Object*>(this));
  if (renameButton) renameButton->onClick.RemoveOwner(static_cast<const engine::Object*>(this));
}

void UIRenameButton::OnRenameButtonClick() {
  // Makes DeSelectInput run to its end even if the text is left unchanged, so that the editing
  // look is taken back.
  isEditing = true;
  if (nameInput) engine::CanvasSystem::Get().Input().SetFocus(&nameInput->Owner());
  SetEditingLook(true);
}

void UIRenameButton::SetEditingLook(bool on) {
  // A tween still running from the previous change would work against the new one on the same
  // scale.
  editingTween_.Kill();
  iconTween_.Kill();
  if (editingNode) editingTween_ = engine::tween::Scale(editingNode, on ? 1.f : 0.f, animDuration).InRealTime();
  if (iconRenameRectt) iconTween_ = engine::tween::Scale(iconRenameRectt, on ? 0.f : 1.f, animDuration).InRealTime();
  if (renameButton) renameButton->interactable = !on;
}

void UIRenameButton::DeSelectInput(std::string name) {
  // A text typed into the input without the rename button is checked all the same once it changed.
  if (deselecting_ || (!isEditing && name == preName)) return;
  deselecting_ = true;
  if (name == UserProperty::Name() && notiNode) notiNode->SetActive(false);
  SetEditingLook(false);
  engine::CanvasInput& input = engine::CanvasSystem::Get().Input();
  if (nameInput && input.Focused() == &nameInput->Owner()) input.SetFocus(nullptr);
  // The check reads the input's own text, not the name passed in.
  ConfirmHandler();
  deselecting_ = false;
}

void UIRenameButton::ConfirmHandler() { Check(); }

// Called by ProfilePopup on Continue. After a refusal the input holds preName again, so a further
// Continue gets true here and goes on with that name.
bool UIRenameButton::CheckChangedName() {
  if (!nameInput || nameInput->GetText() == preName) return true;
  return Check();
}

bool UIRenameButton::Check() {
  isEditing = false;
  const std::string text = nameInput ? nameInput->GetText() : std::string();
  std::vector<std::string> lines;
  if (!text.empty() && !forbiddenNames.empty()) {
    // A file that cannot be read counts as an empty list, which leaves the verdict to the other
    // rules.
    lines = name_rules::SplitLines(engine::content::ReadText(forbiddenNames).value_or(""));
  }
  const name_rules::Verdict verdict = name_rules::Check(text, lines, minNameL, maxNameL);
  engine::Localization& locale = engine::Localization::Get();
  if (verdict == name_rules::Verdict::Accepted) {
    if (notiNode) notiNode->SetActive(false);
    // CheckChangedName gets here without passing through DeSelectInput, so the editing look is
    // closed here as well.
    SetEditingLook(false);
    // Raised before preName changes, so a listener that asks PreName() still gets the name
    // accepted before this one.
    ProfilePopup::onProfileChanged().Raise();
    preName = text;
    return true;
  }
  if (verdict == name_rules::Verdict::Forbidden) {
    ShowNotice(locale.Translate(kForbiddenTerm));
  } else {
    ShowNotice(locale.Translate(kRuleTerm, {{"MIN", std::to_string(minNameL)}, {"MAX", std::to_string(maxNameL)}}));
  }
  if (nameInput) nameInput->SetText(preName);
  return false;
}

void UIRenameButton::ShowNotice(const std::string& text) {
  if (notiNode) notiNode->SetActive(true);
  if (notiName) notiName->SetText(text);
}

}  // namespace game
