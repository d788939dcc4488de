#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "game/screens/adapt/ratio_data.h"

namespace engine {
class SceneCamera;
}

namespace game {

// The base of the components that fit something to the screen's shape: before the first frame it measures the
// aspect ratio of the camera named cameraName and hands it to OnRatioChanged. Without such a camera nothing is
// adapted.
class ScreenRatioAdapter : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<ScreenRatioAdapter>& type);

  void Start() override;
  virtual void OnRatioChanged(float ratio);

  // The row whose ratio lies nearest to ratio, the later one of two as near; null for an empty table.
  template <typename T>
    requires std::is_base_of_v<CameraBaseData, T>
  static const T* FindMatchRatioData(const std::vector<T>& cameraDataList, float ratio);

  // The first active camera of that name, or null.
  static engine::SceneCamera* FindCameraNamed(const std::string& name);
  // Width over height of what the cameras draw into.
  static float ScreenAspect();

  std::string cameraName;
};

template <typename T>
  requires std::is_base_of_v<CameraBaseData, T>
const T* ScreenRatioAdapter::FindMatchRatioData(const std::vector<T>& cameraDataList, float ratio) {
  float best = std::numeric_limits<float>::max();
  const T* result = nullptr;
  for (const T& row : cameraDataList) {
    float distance = std::abs(row.Ratio() - ratio);
    if (distance <= best) {
      result = &row;
      best = distance;
    }
  }
  return result;
}

}  // namespace game
