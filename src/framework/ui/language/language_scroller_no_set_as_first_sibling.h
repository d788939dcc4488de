#pragma once

#include "engine/core/reflection.h"
#include "engine/tween/tween.h"
#include "framework/ui/language/language_scroller.h"

namespace orvix {

// The language list with the entries in the order offered; a confirmed pick applies a moment later, so that the
// confirm button's press is seen before every label changes.
class LanguageScrollerNoSetAsFirstSibling : public LanguageScroller {
 public:
  static constexpr float kConfirmDelay = 0.25f;

  static void Reflect(engine::TypeInfo<LanguageScrollerNoSetAsFirstSibling>& type);

  void Confirm() override;

 protected:
  bool MovesCurrentToTop() const override { return false; }

 private:
  engine::Tween applyCall_;
};

}  // namespace orvix
