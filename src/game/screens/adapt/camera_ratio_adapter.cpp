/*
 * Applies the table row nearest to the screen's aspect ratio to the camera on the same object. The
 * base class's Start calls OnRatioChanged, which uses the camera handle that OnCreate stored.
 */
#include "game/screens/adapt/camera_ratio_adapter.h"

#include "engine/core/log.h"

namespace game {

void CameraRatioAdapter::Reflect(engine::TypeInfo<CameraRatioAdapter>& type) {
  type.Base<ScreenRatioAdapter>()
      .Field("ratioList", &CameraRatioAdapter::ratioList)
      .Field("NearRatio", &CameraRatioAdapter::NearRatio);
}

void CameraRatioAdapter::OnCreate() {
  camera_ = engine::Handle<engine::SceneCamera>(GetComponent<engine::SceneCamera>());
}

void CameraRatioAdapter::OnRatioChanged(float ratio) {
  const CameraRatioData* nearest = FindMatchRatioData(ratioList, ratio);
  if (!nearest) return;
  // A 9 by 19.5 row gives "9: 19.5" here, while the row's own name() puts a space before the colon
  // too.
  NearRatio = FloatText(nearest->cameraWH.x) + ": " + FloatText(nearest->cameraWH.y);
  engine::LogInfo("Near ratio: {}", NearRatio);
  Owner().SetPosition(nearest->position);
  if (engine::SceneCamera* camera = camera_.Get()) camera->orthographicSize = nearest->orthographicSize;
}

}  // namespace game
