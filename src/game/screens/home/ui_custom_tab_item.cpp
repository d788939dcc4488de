/*
 * Swaps a tab's two decorations after the base class has handled the selection change; either one
 * may be left unset.
 */
#include "game/screens/home/ui_custom_tab_item.h"

namespace game {

void UICustomTabItem::Reflect(engine::TypeInfo<UICustomTabItem>& type) {
  type.Base<orvix::UITabItem>()
      .Field("normalNote", &UICustomTabItem::normalNote)
      .Field("selectedNote", &UICustomTabItem::selectedNote);
}

void UICustomTabItem::OnSelectionChanged(bool selected) {
  orvix::UITabItem::OnSelectionChanged(selected);
  if (normalNote) normalNote->SetActive(!selected);
  if (selectedNote) selectedNote->SetActive(selected);
}

}  // namespace game
