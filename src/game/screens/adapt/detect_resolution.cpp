#include "game/screens/adapt/detect_resolution.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "game/level/play/game_broker.h"

namespace game {

void DetectResolution::Reflect(engine::TypeInfo<DetectResolution>& type) {
  type.Base<engine::Component>()
      .Field("m_Camera", &DetectResolution::m_Camera)
      .Field("startOffset", &DetectResolution::startOffset)
      .Field("timeAnimation", &DetectResolution::timeAnimation)
      .Method("SetOrthoSize", &DetectResolution::SetOrthoSize);
}

void DetectResolution::OnCreate() {
  // A scene that names no camera means the one on this object.
  if (!m_Camera) m_Camera = engine::Handle<engine::SceneCamera>(GetComponent<engine::SceneCamera>());
  baseSize_ = kBaseSize;
  baseTaken_ = false;
  SetSize(baseSize_);
}

void DetectResolution::OnEnable() {
  GameBroker::Subscribe(kCameraAnimation, GameBroker::Handler::Bind(*this, &DetectResolution::StartAnimation), false);
}

void DetectResolution::OnDisable() {
  GameBroker::Unsubscribe(kCameraAnimation, GameBroker::Handler::Bind(*this, &DetectResolution::StartAnimation));
}

void DetectResolution::StartAnimation(GameManager&) {
  // By the first zoom the camera has the size of the screen's shape (a tall screen's is larger); ending on a fixed
  // size would undo it. Later zooms, which may start beside a running one, keep that size.
  if (!baseTaken_) {
    if (const engine::SceneCamera* camera = m_Camera.Get()) baseSize_ = camera->orthographicSize;
    baseTaken_ = true;
  }
  Zoom();
}

void DetectResolution::SetOrthoSize() {
  baseSize_ = kBaseSize;
  baseTaken_ = true;
}

engine::Routine DetectResolution::Zoom() {
  engine::LogInfo("Start Animation Camera");
  float from = baseSize_ + startOffset;
  SetSize(from);
  float elapsed = 0;
  while (elapsed < timeAnimation) {
    float t = std::clamp(elapsed / timeAnimation, 0.f, 1.f);
    SetSize(from + (baseSize_ - from) * t);
    elapsed += engine::time::Delta();
    co_await engine::NextFrame();
  }
  SetSize(baseSize_);
}

void DetectResolution::SetSize(float size) {
  if (engine::SceneCamera* camera = m_Camera.Get()) camera->orthographicSize = size;
}

}  // namespace game
