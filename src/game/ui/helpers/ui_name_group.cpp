/*
 * Shows a name and chooses between a centred text and an endless scroll by its character count.
 * UpdateUI places the text, and for a long name StartScroll waits for the layout before it starts
 * the loop. The wait and the loop are held in turn by currentTween, so killing that one tween
 * stops whichever is active.
 */
#include "game/ui/helpers/ui_name_group.h"

#include "engine/text/utf8.h"
#include "engine/tween/value_tweens.h"

namespace game {

void UINameGroup::Reflect(engine::TypeInfo<UINameGroup>& type) {
  type.Base<engine::Component>()
      .Field("mask", &UINameGroup::mask)
      .Field("containerImage", &UINameGroup::containerImage)
      .Field("containerRectt", &UINameGroup::containerRectt)
      .Field("nameTextRect", &UINameGroup::nameTextRect)
      .Field("nameText", &UINameGroup::nameText)
      .Field("staticNameTextHeight", &UINameGroup::staticNameTextHeight)
      .Method("UpdateUI", &UINameGroup::UpdateUI);
}

void UINameGroup::UpdateUI(const std::string& name) {
  nameText->SetText(name);
  // Characters are counted after decoding, not bytes: "José" counts as 4 although it takes 5
  // bytes.
  int characters = static_cast<int>(engine::DecodeUtf8(name).size());
  bool isLong = characters > staticNameTextHeight;
  mask->SetEnabled(isLong);
  containerImage->SetEnabled(isLong);
  containerImage->color.a = 0;
  // Needed for short names too, or the previous name's scroll would go on moving the new text.
  currentTween.Kill();
  engine::RectTransform& rect = *nameTextRect;
  if (!isLong) {
    rect.SetPivot({0.5f, rect.Pivot().y});
    rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
    return;
  }
  float boxWidth = containerRectt->Size().x;
  // The name's right edge at the box's left edge.
  rect.SetPivot({1, rect.Pivot().y});
  rect.SetAnchoredPosition({-boxWidth * 0.5f, rect.AnchoredPosition().y});
  StartScroll(characters);
}

void UINameGroup::StartScroll(int characters) {
  engine::Handle<UINameGroup> self(this);
  // The next update, once the layout has given the new name its width.
  currentTween = engine::tween::DelayedCall(0, [self, characters] {
    UINameGroup* group = self.Get();
    if (!group) return;
    engine::Handle<engine::RectTransform> rect = group->nameTextRect;
    // The pivot is the name's right edge, so this end puts its left edge at the box's right edge.
    // A name 300 wide in a box 200 wide runs from -100 to 400.
    float toPosX = rect->Size().x + group->containerRectt->Size().x * 0.5f;
    // The division is in whole numbers: 15 characters take 7 seconds for each run.
    group->currentTween = engine::tween::To<float>(
                              *rect, [rect] { return rect->AnchoredPosition().x; },
                              [rect](float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); }, toPosX,
                              static_cast<float>(characters / 2))
                              // An even pace reads best.
                              .SetEase(engine::Ease::Linear)
                              .SetLoops(engine::kEndlessLoops, engine::LoopType::Restart);
  });
  currentTween.SetTarget(*this);
}

}  // namespace game
