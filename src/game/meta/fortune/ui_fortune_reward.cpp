/*
 * Shows one node of the fortune path in two independent ways: a check that follows the saved
 * streak, and a reach mark that follows whatever SetReach is told. The label text is also the
 * node's data, since the streak number is written there and parsed back from it. The mark's active
 * flag doubles as the memory of having been reached.
 */
#include "game/meta/fortune/ui_fortune_reward.h"

#include <charconv>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "game/state/user_property.h"

namespace game {
namespace {

constexpr float kReachSeconds = 0.5f;

}  // namespace

void UIFortuneReward::Reflect(engine::TypeInfo<UIFortuneReward>& type) {
  type.Base<engine::Component>()
      .Field("fortuneIndexText", &UIFortuneReward::fortuneIndexText)
      .Field("uiReward", &UIFortuneReward::uiReward)
      .Field("checkIcon", &UIFortuneReward::checkIcon)
      .Field("reachNote", &UIFortuneReward::reachNote)
      .Field("notReachTextColor", &UIFortuneReward::notReachTextColor)
      .Field("reachTextColor", &UIFortuneReward::reachTextColor);
}

void UIFortuneReward::OnCreate() {
  if (!reachNote) return;
  reachNote->SetLocalScale(glm::vec3(0));
  reachNote->SetActive(false);
}

int UIFortuneReward::FortuneIndex() const {
  if (!fortuneIndexText) return 0;
  const std::string& text = fortuneIndexText->GetText();
  int index = 0;
  // Reads leading digits: "12" gives 12 and "3x" gives 3, while an empty text or "x3" leaves the 0
  // set above.
  std::from_chars(text.data(), text.data() + text.size(), index);
  return index;
}

void UIFortuneReward::SetFortuneIndex(int index) {
  if (fortuneIndexText) fortuneIndexText->SetText(std::to_string(index));
}

// A node labelled 3 is opened at a streak of 3 or more; one whose number reads as 0 is opened from
// a streak of 0 on.
bool UIFortuneReward::IsOpened() const { return UserProperty::curFortuneStreak().AsInt() >= FortuneIndex(); }

void UIFortuneReward::SetData() {
  if (uiReward && checkIcon) checkIcon->SetActive(IsOpened());
}

void UIFortuneReward::SetReach(bool isReach, bool first) {
  if (!isReach) {
    if (reachNote) reachNote->SetActive(false);
    if (fortuneIndexText) fortuneIndexText->color = notReachTextColor;
    return;
  }
  // An active mark was reached earlier, so a repeated call neither restarts its growth nor the
  // label's fade.
  if (reachNote && reachNote->ActiveSelf()) return;
  if (first) {
    if (reachNote) {
      reachNote->SetLocalScale(glm::vec3(1));
      reachNote->SetActive(true);
    }
    if (fortuneIndexText) fortuneIndexText->color = reachTextColor;
    return;
  }
  if (reachNote) {
    // Shrunk before it is activated, otherwise the mark could show at its old size before growing.
    reachNote->SetLocalScale(glm::vec3(0));
    reachNote->SetActive(true);
    engine::tween::Scale(reachNote, 1.f, kReachSeconds).InRealTime();
  }
  if (!fortuneIndexText) return;
  // The lambdas run after this method has returned, so they hold their own copy of the handle.
  engine::Handle<engine::Text> text = fortuneIndexText;
  engine::tween::To<engine::Color>(
      *text, [text] { return text->color; }, [text](engine::Color color) { text->color = color; }, reachTextColor,
      kReachSeconds)
      .InRealTime();
}

}  // namespace game
