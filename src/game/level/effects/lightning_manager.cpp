/*
 * Draws bolts that grow from the hint button to a target and keep flickering until they are
 * hidden. PerformLightning takes a pooled line, works out jitter and end points in the units the
 * line is drawn in, then lets one tween grow the bolt and a delayed call hold and hide it. Both
 * reroll the inner points on every update through JitterPoints. A shared Bolt, captured by the
 * callbacks, carries the state from the first phase to the second, while handles tell them whether
 * the manager and the line still exist.
 */
#include "game/level/effects/lightning_manager.h"

#include <array>
#include <memory>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/core/process_reset.h"
#include "engine/core/random.h"
#include "engine/particles/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"
#include "game/level/effects/effect_pool.h"

namespace game {

namespace {

engine::Handle<LightningManager>& Instance() {
  static engine::ProcessState<engine::Handle<LightningManager>> instance;
  return instance.Get();
}

constexpr float kCanvasUnitsPerWorldUnit = 250;

// One running bolt: its line, its five points and the end that grows toward the target.
struct Bolt {
  engine::Handle<engine::LineRenderer> line;
  std::array<glm::vec3, 5> points{};
  glm::vec3 end{0};
};

// The middle point must come first, as the two quarter points are halved against it. Points 0 and
// 4 are only read here, so the ends of the bolt stay put while the rest flickers.
void JitterPoints(const LightningManager& manager, Bolt& bolt) {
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
  lsLightning = CollectPool<engine::LineRenderer>(Owner());
}

// Another manager may have started since and taken the slot, so only the current holder clears it.
void LightningManager::OnDestroy() {
  if (Instance().Get() == this) Instance() = nullptr;
}

engine::LineRenderer* LightningManager::CreateNewLightning() {
  return GrowPool(template_, Owner(), lsLightning, contentReported_);
}

engine::LineRenderer* LightningManager::TakeLine() {
  return TakeFromPool(template_, Owner(), lsLightning, contentReported_);
}

// Without a parent canvas the point comes back unchanged, depth included; with one, the depth
// becomes 0.
glm::vec3 LightningManager::ScreenToWorld(glm::vec3 screen) const {
  const engine::Canvas* canvas = Owner().GetComponentInParent<engine::Canvas>();
  if (!canvas) return screen;
  const glm::vec2 window = glm::vec2(screen) + engine::CanvasSystem::Get().ScreenOrigin();
  const glm::vec2 point = canvas->ScreenToCanvas(window);
  return {point.x, point.y, 0};
}

float LightningManager::CanvasJitter() const {
  // The offset is meant in world units of the view the bolt is drawn in. The overlay canvas has none of its own (a
  // unit is a canvas pixel, where 0.2 would draw a straight line), so one is taken as kCanvasUnitsPerWorldUnit:
  // the bolt then zigzags by up to 50 units, about half a tile at the reference size, and reads as lightning.
  return Owner().GetComponentInParent<engine::Canvas>() ? randomnessOffset * kCanvasUnitsPerWorldUnit
                                                        : randomnessOffset;
}

// Offsets x and y by separate random amounts and leaves z at the plain midpoint. With a jitter of
// 50, points at x 0 and 400 give a middle between 150 and 250.
glm::vec3 LightningManager::GetMiddleWithRandomness(glm::vec3 point1, glm::vec3 point2) const {
  const float a = engine::random::Range(-jitter_, jitter_);
  const float b = engine::random::Range(-jitter_, jitter_);
  return {(point1.x + point2.x) / 2 - a, (point1.y + point2.y) / 2 - b, (point1.z + point2.z) / 2};
}

void LightningManager::PerformLightning(glm::vec3 des, float duration, float waitHide) {
  engine::LineRenderer* taken = TakeLine();
  if (!taken) return;
  engine::LineRenderer& line = *taken;
  // Must be set before the first JitterPoints, which reads it through GetMiddleWithRandomness.
  jitter_ = CanvasJitter();
  const glm::vec3 target = ScreenToWorld(des);
  const glm::vec3 from = hintButton ? hintButton->Position() : Owner().Position();
  auto bolt = std::make_shared<Bolt>();
  bolt->line = line;
  // All five points start at the source, so the line has no length when it is switched on.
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
        JitterPoints(*self, *bolt);
      })
      .OnComplete([self, bolt, waitHide] {
        // The hold starts only once the growth is complete, so a bolt is visible for about
        // duration plus waitHide.
        engine::tween::DelayedCall(waitHide,
                                   [bolt] {
                                     if (bolt->line) bolt->line->Owner().SetActive(false);
                                   })
            .InRealTime()
            .OnUpdate([self, bolt] {
              if (self) JitterPoints(*self, *bolt);
            });
      });
}

}  // namespace game
