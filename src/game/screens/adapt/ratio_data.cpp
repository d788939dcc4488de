/*
 * Implements the rows of the ratio tables and the number text used in their labels. The derived
 * rows add their own values to the shared width and height, and the adapters choose among them by
 * Ratio().
 */
#include "game/screens/adapt/ratio_data.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace game {

void CameraBaseData::Reflect(engine::TypeInfo<CameraBaseData>& type) {
  type.Field("cameraWH", &CameraBaseData::cameraWH);
}

std::string CameraBaseData::name() const { return FloatText(cameraWH.x) + " : " + FloatText(cameraWH.y); }

float CameraBaseData::Ratio() const {
  // A row left at 0 by 0 would otherwise give 0/0, a NaN that no distance comparison in
  // FindMatchRatioData could ever match.
  if (std::abs(cameraWH.x) <= std::numeric_limits<float>::denorm_min()) return 1;
  return cameraWH.x / cameraWH.y;
}

void CameraRatioData::Reflect(engine::TypeInfo<CameraRatioData>& type) {
  type.Base<CameraBaseData>()
      .Field("orthographicSize", &CameraRatioData::orthographicSize)
      .Field("position", &CameraRatioData::position);
}

void CanvasRatioData::Reflect(engine::TypeInfo<CanvasRatioData>& type) {
  type.Base<CameraBaseData>().Field("whRatio", &CanvasRatioData::whRatio);
}

void RectRatioData::Reflect(engine::TypeInfo<RectRatioData>& type) {
  type.Base<CameraBaseData>().Field("anchoredPosition", &RectRatioData::anchoredPosition);
}

std::string FloatText(float value) {
  std::array<char, 32> buffer{};
  // to_chars ignores the locale, so the decimal mark is a point everywhere.
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), end);
}

}  // namespace game
