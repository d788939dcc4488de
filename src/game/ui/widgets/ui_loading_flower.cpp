/*
 * Gives a flower a random tile picture, places it along the bar and starts its delayed fade.
 * xRatioPos drives both the place and the delay, so flowers further along appear later.
 */
#include "game/ui/widgets/ui_loading_flower.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_alpha.h"
#include "game/level/config/game_config.h"
#include "game/state/user_property.h"

namespace game {
namespace {

constexpr float kLeadSeconds = 0.5f;
constexpr float kEarlySeconds = 1.5f;
constexpr float kFadeSeconds = 2;

}  // namespace

void UILoadingFlower::Reflect(engine::TypeInfo<UILoadingFlower>& type) {
  type.Base<engine::Component>()
      .Field("image", &UILoadingFlower::image)
      .Field("xRatioPos", &UILoadingFlower::xRatioPos)
      .Method("SetFlower", &UILoadingFlower::SetFlower);
}

void UILoadingFlower::OnCreate() {
  if (!image) image = GetComponent<engine::Image>();
}

void UILoadingFlower::SetFlower(float witdh) {
  GameConfig* config = GameConfig::Ins();
  // The empty list is ruled out because the random index needs at least one tile; the flower then
  // keeps its picture but is still placed and faded.
  if (image && config && !config->tileConfigs.empty()) {
    const auto& tile = config->tileConfigs[engine::random::Range(0, static_cast<int>(config->tileConfigs.size()))];
    if (tile) image->SetSprite(tile->sprite.name);
  }
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({xRatioPos * witdh, 0});
  // Hidden first, so the flower stays invisible through the delay and fades up from nothing.
  engine::SetObjectAlpha(Owner(), 0);
  // Ratio 0.5 of a loading duration of 10 gives 0.5 + 5 - 1.5 = 4 seconds. Small ratios can go
  // below zero, which the max below turns into no delay.
  const float delay = kLeadSeconds + xRatioPos * UserProperty::LoadingDuration().AsFloat() - kEarlySeconds;
  engine::tween::Fade(engine::Handle<engine::SceneObject>(&Owner()), 1, kFadeSeconds)
      .SetEase(engine::Ease::InFlash)
      .SetDelay(std::max(delay, 0.f));
}

}  // namespace game
