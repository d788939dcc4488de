/*
 * Picks a tip and shows it each time the component is enabled. The pick must come first, because
 * ShowTip only applies what RandomTip left in curTip.
 */
#include "game/ui/widgets/ui_game_tips.h"

#include <span>

#include "engine/scene/scene_object.h"
#include "framework/foundation/collections/list_edits.h"

namespace game {

void UIGameTips::Reflect(engine::TypeInfo<UIGameTips>& type) {
  type.Base<engine::Component>()
      .Field("lsTips", &UIGameTips::lsTips)
      .Method("RandomTip", &UIGameTips::RandomTip)
      .Method("ShowTip", &UIGameTips::ShowTip);
}

void UIGameTips::OnEnable() {
  RandomTip();
  ShowTip();
}

void UIGameTips::RandomTip() {
  using Tip = engine::Handle<engine::SceneObject>;
  // Before the first pick there is nothing to avoid.
  std::span<const Tip> excepts = preTip ? std::span<const Tip>(&preTip, 1) : std::span<const Tip>();
  curTip = orvix::ListExt::Random(lsTips, excepts);
  // Written only after the pick, since the excluded span looks straight at preTip. A pick that
  // yields no tip clears it too, so the next one avoids nothing.
  preTip = curTip;
}

void UIGameTips::ShowTip() {
  for (const engine::Handle<engine::SceneObject>& tip : lsTips) {
    if (tip) tip->SetActive(curTip && tip == curTip);
  }
}

}  // namespace game
