#include "framework/ui/language/language_scroller_no_set_as_first_sibling.h"

#include "engine/tween/value_tweens.h"
#include "framework/ui/language/player_language.h"

namespace orvix {

void LanguageScrollerNoSetAsFirstSibling::Reflect(engine::TypeInfo<LanguageScrollerNoSetAsFirstSibling>& type) {
  type.Base<LanguageScroller>().Method("Confirm", &LanguageScrollerNoSetAsFirstSibling::Confirm);
}

void LanguageScrollerNoSetAsFirstSibling::Confirm() {
  const Language* language = PendingLanguage();
  if (!language) return;
  std::string code = language->code;
  applyCall_.Kill();
  // Real time: the list may be confirmed while the game's clock stands still.
  applyCall_ = engine::tween::DelayedCall(kConfirmDelay, [code] { ApplyPlayerLanguage(code); }).InRealTime();
}

}  // namespace orvix
