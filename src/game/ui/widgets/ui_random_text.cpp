/*
 * Picks a word from lsTring on each enabling, or when RandomText is called, and sets the matching
 * localization term on the text's object. The last pick is kept in preString and handed to the
 * next draw as the word to leave out.
 */
#include "game/ui/widgets/ui_random_text.h"

#include <span>
#include <string_view>

#include "engine/canvas/localized_text.h"
#include "engine/scene/scene_object.h"
#include "framework/foundation/collections/list_edits.h"

namespace game {
namespace {

// The terms are string literals, so the pointer PraiseTerm returns stays valid for the whole run.
struct Praise {
  std::string_view word;
  const char* term;
};

constexpr Praise kPraises[] = {
    {"Awesome", "TXT_AWESOME"},       {"Lovely", "TXT_LOVELY"},       {"Incredible", "TXT_INCREDIBLE"},
    {"Marvellous", "TXT_MARVELLOUS"}, {"Beautiful", "TXT_BEAUTIFUL"}, {"Breathtaking", "TXT_BREATHTAKING"},
    {"Wonderful", "TXT_WONDERFUL"},   {"Fabulous", "TXT_FABULOUS"},   {"Astonishing", "TXT_ASTONISHING"},
    {"Phenomenal", "TXT_PHENOMENAL"},
};

}  // namespace

void UIRandomText::Reflect(engine::TypeInfo<UIRandomText>& type) {
  type.Base<engine::Component>()
      .Field("text", &UIRandomText::text)
      .Field("lsTring", &UIRandomText::lsTring)
      .Method("RandomText", &UIRandomText::RandomText);
}

// The match is exact, including case: "Lovely" gives TXT_LOVELY, while "lovely" or a word outside
// the table gives the fallback term.
const char* UIRandomText::PraiseTerm(const std::string& word) {
  for (const Praise& praise : kPraises) {
    if (praise.word == word) return praise.term;
  }
  return "TXT_ENCHANTING";
}

void UIRandomText::OnEnable() { RandomText(); }

void UIRandomText::RandomText() {
  // An empty list leaves the current term as it is.
  if (lsTring.empty()) return;
  // Before the first pick there is nothing to avoid.
  std::span<const std::string> excepts =
      preString.empty() ? std::span<const std::string>() : std::span<const std::string>(&preString, 1);
  curString = orvix::ListExt::Random(lsTring, excepts);
  // This comes after the draw because excepts is a view onto preString itself, not a copy.
  preString = curString;
  engine::LocalizedText* localized = text ? text->GetComponent<engine::LocalizedText>() : nullptr;
  if (localized) localized->SetTerm(PraiseTerm(curString));
}

}  // namespace game
