#include "game/level/effects/lightning_manager.h"

#include <array>
#include <memory>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/core/process_reset.h"
#include "engine/core/random.h"
#include "engine/particles/line_renderer.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"

namespace game {

namespace {

engine::Handle<LightningManager>& Instance() {
  static engine::ProcessState<engine::Handle<LightningManager>> instance;
  return instance.Get();
}

// One running bolt: its line, its five points and the end that grows toward the target.
struct Bolt {
  engine::Handle<engine::LineRenderer> line;
  std::array<glm::vec3, 5> points{};
  glm::vec3 end{0};
};

void Jitter(const LightningManager& manager, Bolt& bolt) {
  bolt.points[2] = manager.GetMiddleWithRandomness(bolt.points[0], bolt.points[4]);
  bolt.points[1] = manager.GetMiddleWithRandomness(bolt.points[0], bolt.points[2]);
  bolt.points[3] = manager.GetMiddleWithRandomness(bolt.points[2], bolt.points[4]);
  if (bolt.line) bolt.line->SetPositions({bolt.points.begin(), bolt.points.end()});
}

}  // namespace

void LightningManager::Reflect(engine::TypeInfo<LightningManager>& type) {
  type.Base<engine::Component>()
      .Field("hintButton", &LightningManager::hintButton)
      .Field("template", &LightningManager::template_);
}

LightningManager* LightningManager::Ins() { return Instance().Get(); }

void LightningManager::Start() {
  Instance() = engine::Handle<LightningManager>(*this);
  lsLightning.clear();
  for (engine::LineRenderer* line : Owner().GetComponentsInChildren<engine::LineRenderer>(true)) {
    if (&line->Owner() != &Owner()) lsLightning.emplace_back(*line);
  }
}

void LightningManager::OnDestroy() {
  if (Instance().Get() == this) Instance() = nullptr;
}

engine::LineRenderer& LightningManager::CreateNewLightning() {
  engine::SceneObject& copy = engine::scene::Clone(template_->Owner(), &Owner());
  copy.SetActive(false);
  engine::LineRenderer& line = *copy.GetComponent<engine::LineRenderer>();
  lsLightning.emplace_back(line);
  return line;
}

engine::LineRenderer& LightningManager::TakeLine() {
  for (const engine::Handle<engine::LineRenderer>& line : lsLightning) {
    if (line && !line->Owner().ActiveSelf()) return *line;
  }
  return CreateNewLightning();
}

glm::vec3 LightningManager::ScreenToWorld(glm::vec3 screen) const {
  const engine::Canvas* canvas = Owner().GetComponentInParent<engine::Canvas>();
  if (!canvas) return screen;
  const glm::vec2 window = glm::vec2(screen) + engine::CanvasSystem::Get().ScreenOrigin();
  const glm::vec2 point = canvas->ScreenToCanvas(window);
  return {point.x, point.y, 0};
}

glm::vec3 LightningManager::GetMiddleWithRandomness(glm::vec3 point1, glm::vec3 point2) const {
  const float a = engine::random::Range(-randomnessOffset, randomnessOffset);
  const float b = engine::random::Range(-randomnessOffset, randomnessOffset);
  return {(point1.x + point2.x) / 2 - a, (point1.y + point2.y) / 2 - b, (point1.z + point2.z) / 2};
}

void LightningManager::PerformLightning(glm::vec3 des, float duration, float waitHide) {
  if (!template_ && lsLightning.empty()) return;
  engine::LineRenderer& line = TakeLine();
  const glm::vec3 target = ScreenToWorld(des);
  const glm::vec3 from = hintButton ? hintButton->Position() : Owner().Position();
  auto bolt = std::make_shared<Bolt>();
  bolt->line = line;
  bolt->points.fill(from);
  bolt->end = from;
  line.SetPositions({bolt->points.begin(), bolt->points.end()});
  line.widthMultiplier = 3;
  line.Owner().SetActive(true);
  engine::Handle<LightningManager> self(*this);
  engine::tween::To<glm::vec3>(
      line, [bolt] { return bolt->end; }, [bolt](glm::vec3 end) { bolt->end = end; }, target, duration)
      .OnUpdate([self, bolt] {
        if (!self) return;
        bolt->points[4] = bolt->end;
        Jitter(*self, *bolt);
      })
      .OnComplete([self, bolt, waitHide] {
        engine::tween::DelayedCall(waitHide,
                                   [bolt] {
                                     if (bolt->line) bolt->line->Owner().SetActive(false);
                                   })
            .InRealTime()
            .OnUpdate([self, bolt] {
              if (self) Jitter(*self, *bolt);
            });
      });
}

}  // namespace game
