/*
 * Draws a chest from what its subclass reports and opens it when ready. Enabling and opening both
 * lead to UpdateUI, which sets text, bar, button, note and wobble from the same state; disabling
 * only pauses the wobble.
 */
#include "game/screens/results/ui_chest_button.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "game/screens/results/chest_popup.h"
#include "game/screens/results/chest_wobble.h"

namespace game {

void UIChestButton::Reflect(engine::TypeInfo<UIChestButton>& type) {
  type.Base<engine::Component>()
      .Field("button", &UIChestButton::button)
      .Field("barMask", &UIChestButton::barMask)
      .Field("progressText", &UIChestButton::progressText)
      .Field("claimNote", &UIChestButton::claimNote)
      .Field("chest", &UIChestButton::chest)
      .Method("UpdateUI", &UIChestButton::UpdateUI)
      .Method("OpenChest", &UIChestButton::OpenChest);
}

void UIChestButton::Start() {
  if (button) button->onClick.Add([this] { OpenChest(); }, this);
}

void UIChestButton::OnEnable() { UpdateUI(); }

void UIChestButton::OnDisable() { chestTween.Pause(); }

void UIChestButton::UpdateUI() {
  if (progressText) progressText->SetText(ProgressText());
  if (barMask) {
    glm::vec2 position = barMask->AnchoredPosition();
    // The mask is shifted left by the missing share of its width: a fraction of 0.25 on a width of
    // 200 gives -150, and 1 or more gives 0.
    position.x = -(1 - std::min(Fraction(), 1.f)) * barMask->Rect().size.x;
    barMask->SetAnchoredPosition(position);
  }
  const bool ready = Ready();
  if (button) button->interactable = ready;
  if (claimNote) claimNote->SetActive(ready);
  if (ready) {
    Wobble();
  } else {
    StopWobble();
  }
}

void UIChestButton::Wobble() { WobbleChest(chestTween, chest); }

void UIChestButton::StopWobble() { StopChestWobble(chestTween, chest.Get()); }

void UIChestButton::OpenChest() {
  if (!Ready()) return;
  ChestPopup::Show(Kind(), engine::Sequence(), 0);
  // Booked before the redraw, so that UpdateUI already draws the progress left after the opening.
  BookOpening();
  UpdateUI();
}

}  // namespace game
