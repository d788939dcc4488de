/*
 * Runs an endless tween between the plain loading text and the same text with dots behind it,
 * restarted on each enabling.
 */
#include "game/ui/widgets/ui_text_loading.h"

#include "engine/tween/value_tweens.h"

namespace game {
namespace {

// The leading blanks set the dots off from the text, as the two are simply joined.
constexpr const char* kDots = "  . . .";

}  // namespace

void UITextLoading::Reflect(engine::TypeInfo<UITextLoading>& type) {
  type.Base<engine::Component>()
      .Field("loadingText", &UITextLoading::loadingText)
      .Field("loadingString", &UITextLoading::loadingString)
      .Field("duration", &UITextLoading::duration);
}

void UITextLoading::OnEnable() {
  if (!loadingText) return;
  loadingText->SetRichText(true);
  loadingText->SetText(loadingString);
  // The tween of an earlier enabling has to end first, or two would write to the same text.
  dots_.Kill();
  engine::Handle<engine::Text> text = loadingText;
  dots_ = engine::tween::Text(
              [text](const std::string& shown) {
                if (text) text->SetText(shown);
              },
              loadingString, loadingString + kDots, duration)
              .SetTarget(*loadingText)
              .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo);
}

}  // namespace game
