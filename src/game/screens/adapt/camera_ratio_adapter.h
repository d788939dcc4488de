#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene_render/scene_camera.h"
#include "game/screens/adapt/ratio_data.h"
#include "game/screens/adapt/screen_ratio_adapter.h"

namespace game {

// Places and sizes its object's camera by the table row nearest to the screen's shape.
class CameraRatioAdapter : public ScreenRatioAdapter {
 public:
  static void Reflect(engine::TypeInfo<CameraRatioAdapter>& type);

  void OnCreate() override;
  void OnRatioChanged(float ratio) override;

  std::vector<CameraRatioData> ratioList;
  // The label of the row last applied.
  std::string NearRatio;

 private:
  engine::Handle<engine::SceneCamera> camera_;
};

}  // namespace game
