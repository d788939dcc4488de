/*
 * Carries a tile through a shuffle along a spiral around the basket's axis instead of letting
 * physics move it. ShuffleMove freezes the tile, picks a destination in the container's frame, has
 * ShufflePath lay out the points and follows them after a delay set by the tile's height. On
 * landing the tile goes back to physics and the centre pull.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tweens.h"
#include "game/level/config/game_config.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_controller.h"

namespace game {

namespace {

// The basket's vertical axis in the item container's frame.
constexpr float kAxisZ = 1.5f;
constexpr float kOuterRadius = 5;

// Degrees from +x toward +z about the axis, in [0, 360).
float AngleAboutAxis(glm::vec3 point) {
  // atan2 gives -180 to 180, so -90 becomes 270. A tiny negative angle plus 360 can round to
  // exactly 360, which the last line turns into 0.
  float degrees = glm::degrees(std::atan2(point.z - kAxisZ, point.x));
  if (degrees < 0) degrees += 360;
  return degrees >= 360 ? degrees - 360 : degrees;
}

float RadiusAboutAxis(glm::vec3 point) { return std::hypot(point.x, point.z - kAxisZ); }

// A spiral out to the rim and up, a turn along the rim, and a spiral in and down to the destination.
std::vector<glm::vec3> ShufflePath(glm::vec3 from, glm::vec3 to) {
  const float a0 = AngleAboutAxis(from);
  float a1 = AngleAboutAxis(to);
  // Puts the end between one and two full turns past the start. From 90 to 45 degrees, a1 becomes
  // 405 and then 765, so a quarter is 168.75. The quarter is thus at least 90 and can be divided
  // by, and a1 stays below the loop's limit of 1080.
  if (a1 < a0) a1 += 360;
  a1 += 360;
  const float quarter = (a1 - a0) / 4;
  const float r0 = RadiusAboutAxis(from);
  const float rD = RadiusAboutAxis(to);
  const float high = from.y + 5;
  const float middle = (to.y + high) / 2;
  std::vector<glm::vec3> points;
  for (int step = 1; step * 45 <= 1080; ++step) {
    const float theta = static_cast<float>(step * 45);
    // Keeps the multiples of 45 strictly inside the sweep; for 90 to 765 these are 135 to 720, 14
    // points. The start is left out because the tween sets off from where the tile is.
    if (theta <= a0 || theta >= a1) continue;
    // Drawn anew for each point, so the inward half wavers in radius and tiles do not share one
    // track.
    const float rho = engine::random::Range(0.f, 2.f);
    float radius = 0;
    float y = 0;
    if (theta <= a0 + quarter) {
      const float t = (theta - a0) / quarter;
      radius = r0 + (kOuterRadius - r0) * t;
      y = from.y + 5 * t;
    } else if (theta <= a0 + 2 * quarter) {
      radius = kOuterRadius;
      y = high;
    } else if (theta <= a0 + 3 * quarter) {
      const float t = (theta - a0 - 2 * quarter) / quarter;
      radius = kOuterRadius + (rho - kOuterRadius) * t;
      y = high + (middle - high) * t;
    } else {
      const float t = (theta - a0 - 3 * quarter) / (a1 - a0 - 3 * quarter);
      radius = rho + (rD - rho) * t;
      y = middle + (to.y - middle) * t;
    }
    const float radians = glm::radians(theta);
    points.emplace_back(radius * std::cos(radians), y, radius * std::sin(radians) + kAxisZ);
  }
  // Added exactly as given, so the tile ends on its destination whatever the rounding above.
  points.push_back(to);
  return points;
}

}  // namespace

// Both heights are in the container's frame, as they are compared with the local position. maxY
// should not be below the tile, or the delay turns negative.
void ItemController::ShuffleMove(float minY, float maxY, std::optional<glm::vec3> destination) {
  engine::tween::Kill(Owner());
  moveTween.Reset();
  useCenterInertia = false;
  // Carried along the path rather than pushed by the pile; it lands as a pile item.
  Freeze();
  engine::SceneObject* frame = gameManager && gameManager->itemContainer ? gameManager->itemContainer.Get() : nullptr;
  glm::vec3 to{0};
  if (destination) {
    // A given destination is in world space and needs converting; GetRandomItemPosition is used as
    // a local position directly.
    to = frame ? frame->InverseTransformPoint(*destination) : *destination;
  } else if (gameManager) {
    to = gameManager->GetRandomItemPosition(false);
  }
  const glm::vec3 from = Owner().LocalPosition();
  std::vector<glm::vec3> path = ShufflePath(from, to);

  const GameConfig* config = GameConfig::Ins();
  const float chain = config ? config->itemShuffleChainDuration : 0.f;
  const float duration = config ? config->itemShuffleDuration : 0.f;
  const float spread = maxY - minY;
  float delay = 0;
  float extra = 0;
  // Higher tiles leave first, and the landing time depends only on the destination's height. With
  // heights 0 to 4 and a chain of 1, a tile going from 1 to 2 waits 0.75 and gets 0.25 + 0.5
  // extra, landing at duration + 1.5. A nearly flat pile moves all at once, which also avoids
  // dividing by a tiny spread.
  if (spread > 0.5f) {
    delay = (maxY - from.y) / spread * chain;
    extra = chain - delay + std::clamp((to.y - minY) / spread, 0.f, 1.f) * chain;
  }
  engine::Handle<ItemController> self(*this);
  // The path was computed before this wait and still fits afterwards, since the frozen tile does
  // not drift.
  engine::tween::DelayedCall(delay,
                             [self, path, seconds = duration + extra] {
                               if (!self) return;
                               engine::Handle<engine::SceneObject> object(self->Owner());
                               self->moveTween =
                                   engine::tween::LocalMovePath(object, path, seconds, engine::PathType::CatmullRom, 10)
                                       .SetEase(engine::Ease::InOutFlash)
                                       .OnComplete([self] {
                                         if (!self) return;
                                         self->moveTween.Reset();
                                         self->Unfreeze();
                                         self->useCenterInertia = true;
                                       });
                             })
      .InRealTime()
      .SetTarget(Owner());
}

}  // namespace game
