#pragma once

#include <glm/glm.hpp>

#include "engine/canvas/rect_transform.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/save/base_user_data.h"

namespace game {

// Keeps a strip along the bottom edge free for the banner while ads show: the container is shortened by the
// banner's height and raised by half of it, and takes its full size back once ads are removed.
class ChangeSizeForVip : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<ChangeSizeForVip>& type);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void CheckVip(orvix::BaseUserData& data);
  void GetBannerAdsSize();
  // The height kept free for the banner, in canvas units.
  static float BannerAdsSize();

  engine::Handle<engine::RectTransform> rt;
  glm::vec2 containerAnchorePos{0};
  glm::vec2 adsSizeDelta{0};
};

}  // namespace game
