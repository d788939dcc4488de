/*
 * Turns one rating into the fill of a row of images. The row is either given beforehand or
 * gathered from the children at creation, in child order.
 */
#include "framework/promotion/ui_game_rank_point.h"

#include <algorithm>
#include <memory>

#include "engine/scene/scene_object.h"

namespace orvix {

void UIGameRankPoint::Reflect(engine::TypeInfo<UIGameRankPoint>& type) {
  type.Base<engine::Component>().Field("stars", &UIGameRankPoint::stars).Method("SetValue", &UIGameRankPoint::SetValue);
}

void UIGameRankPoint::OnCreate() {
  if (!stars.empty()) return;
  for (const std::unique_ptr<engine::SceneObject>& child : Owner().Children()) {
    auto* image = child->GetComponent<engine::Image>();
    if (!image) continue;
    image->imageType = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Horizontal;
    image->fillOrigin = 0;
    image->fillAmount = 1;
    stars.emplace_back(image);
  }
}

void UIGameRankPoint::SetValue(float value) {
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // Star i takes the part of the value above i, kept between 0 and 1: 3.5 on five stars gives 1,
    // 1, 1, 0.5 and 0.
    if (stars[i]) stars[i]->fillAmount = std::clamp(value - static_cast<float>(i), 0.f, 1.f);
  }
}

}  // namespace orvix
