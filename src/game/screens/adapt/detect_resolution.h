#pragma once

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene_render/scene_camera.h"

namespace game {

class GameManager;

// The level camera's zoom in from a wider view when the first level's tutorial layout is ready. The zoom ends on the
// size the screen's ratio adapter gave the camera: 11 only stands until then.
class DetectResolution : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<DetectResolution>& type);

  static constexpr float kBaseSize = 11;
  static constexpr const char* kCameraAnimation = "CameraAnimation";

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void StartAnimation(GameManager& gameManager);
  void SetOrthoSize();
  float BaseSize() const { return baseSize_; }

  engine::Handle<engine::SceneCamera> m_Camera;
  // Extra half-height at the start of the zoom.
  float startOffset = 0;
  float timeAnimation = 0;

 private:
  engine::Routine Zoom();
  void SetSize(float size);

  float baseSize_ = kBaseSize;
  // Whether the base size has been taken from the camera, which the ratio adapter sizes after this one's creation.
  bool baseTaken_ = false;
};

}  // namespace game
