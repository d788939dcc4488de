#include "framework/ui/language/language_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/language/language_scroller.h"
#include "framework/ui/language/language_scroller_no_set_as_first_sibling.h"

namespace orvix {

void RegisterLanguageTypes() {
  engine::types::Register<LanguageScroller>("LanguageScroller");
  engine::types::Register<LanguageScrollerNoSetAsFirstSibling>("LanguageScrollerNoSetAsFirstSibling");
}

}  // namespace orvix
