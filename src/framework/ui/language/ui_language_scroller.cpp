/*
 * Fills in list references the scene left empty and applies a confirmed pick at once.
 */
#include "framework/ui/language/ui_language_scroller.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/language/player_language.h"

namespace orvix {

void UILanguageScroller::Reflect(engine::TypeInfo<UILanguageScroller>& type) {
  type.Base<LanguageScroller>().Method("Confirm", &UILanguageScroller::Confirm);
}

void UILanguageScroller::OnCreate() {
  if (!scrollRect) scrollRect = GetComponent<engine::ScrollView>();
  // Needs the scroll view settled by the line above, since the container is taken from its
  // content.
  if (!container && scrollRect && scrollRect->content) container = scrollRect->content->Owner();
}

void UILanguageScroller::Confirm() {
  const Language* language = PendingLanguage();
  if (!language) return;
  ApplyPlayerLanguage(language->code);
  // Must follow PendingLanguage: done earlier, both handles would match and no language would be
  // applied.
  KeepPickAsSelected();
}

}  // namespace orvix
