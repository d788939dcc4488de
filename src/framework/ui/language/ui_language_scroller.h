#pragma once

#include "engine/core/reflection.h"
#include "framework/ui/language/language_scroller.h"

namespace orvix {

// The framework's language list: the player's language marked and first, a pick applied on confirmation. A
// confirmed pick becomes the language in force, so picking the first one again and confirming switches back.
class UILanguageScroller : public LanguageScroller {
 public:
  static void Reflect(engine::TypeInfo<UILanguageScroller>& type);

  // Takes the scroll view on its own object, and its content as the container, when the scene gave none.
  void OnCreate() override;
  void Confirm() override;
};

}  // namespace orvix
