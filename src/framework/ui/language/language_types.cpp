/*
 * Registers the three language list components with the reflection under their class names. The
 * base list comes first, ahead of the two lists that name it as their base in Reflect.
 */
#include "framework/ui/language/language_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/language/language_scroller.h"
#include "framework/ui/language/language_scroller_no_set_as_first_sibling.h"
#include "framework/ui/language/ui_language_scroller.h"

namespace orvix {

void RegisterLanguageTypes() {
  engine::types::Register<LanguageScroller>("LanguageScroller");
  engine::types::Register<LanguageScrollerNoSetAsFirstSibling>("LanguageScrollerNoSetAsFirstSibling");
  engine::types::Register<UILanguageScroller>("UILanguageScroller");
}

}  // namespace orvix
