/*
 * Picks the target for a label's text, the localisation component first; with both pointers null
 * nothing is written.
 */
#include "framework/ads/packages/label_text.h"

#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"

namespace orvix {

void SetLocalizedOrPlain(engine::Text* label, engine::LocalizedText* loc, const std::string& text) {
  if (loc) {
    loc->SetEnabled(true);
    loc->SetTerm(text);
  } else if (label) {
    label->SetText(text);
  }
}

}  // namespace orvix
