#pragma once

#include <glm/glm.hpp>

#include "engine/canvas/rect_transform.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene_render/scene_camera.h"
#include "framework/data/save/base_user_data.h"

namespace game {

// Raises the level's 3D picture while ads show, as ChangeSizeForVip raises the centre of the view that stands over
// it, so that the tray stays clear of the boosters the view lifts over the banner's strip. It only moves the camera,
// from wherever the screen's ratio adapter last put it, and follows the camera's size through a zoom.
class BannerRoomCamera : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<BannerRoomCamera>& type);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void CheckVip(orvix::BaseUserData& data);

  engine::Handle<engine::SceneCamera> camera;
  // The canvas that the strip is measured on.
  engine::Handle<engine::RectTransform> canvas;

 private:
  void Place();

  // Canvas units kept free along the bottom edge; 0 for a player without ads.
  float room_ = 0;
  glm::vec3 base_{0};
  glm::vec3 placed_{0};
  bool moved_ = false;
};

}  // namespace game
