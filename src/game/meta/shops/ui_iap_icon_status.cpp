/*
 * Each time it is enabled, waits a tenth of a second in real time and then checks the text once.
 */
#include "game/meta/shops/ui_iap_icon_status.h"

#include "engine/core/wait.h"
#include "engine/scene/scene_object.h"

namespace game {
namespace {

constexpr double kSettleSeconds = 0.1;

}  // namespace

void UIIAPIconStatus::Reflect(engine::TypeInfo<UIIAPIconStatus>& type) {
  type.Base<engine::Component>().Field("text", &UIIAPIconStatus::text);
}

void UIIAPIconStatus::OnEnable() { HideWhenEmpty(); }

engine::Routine UIIAPIconStatus::HideWhenEmpty() {
  co_await engine::RealSeconds(kSettleSeconds);
  // A missing text handle leaves the object active.
  if (text && text->GetText().empty()) Owner().SetActive(false);
}

}  // namespace game
